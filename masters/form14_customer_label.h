#pragma once
// The label view "Print Labels": a customer's address block, one block line
// to a row of 35 characters, in a box the user may edit (nothing is saved
// or printed).
#include "platform/form.h"

namespace masters {

class Form14CustomerLabel : public plat::Form {
public:
    explicit Form14CustomerLabel(plat::Program& p) : plat::Form(p, "Form14") {}
    void build() override;
    void Load() override;

    // Shows the view for customer n, the number handed over by the opener.
    // While the view is open it only comes to the front and keeps the block
    // it first read.
    static void showFor(plat::Program& p, int customer);

private:
    int handedOver_ = 0;  // the customer of the next load; 0: the customer in hand (CurrentRecordNumber)
};

// The label text of an address block file's contents: at most 25 values are
// read, each brought to 35 characters with blanks (a longer one is not cut),
// and the first 19 are joined.
std::string labelText(const std::string& blockFileBytes, const std::string& fileName = "");

} // namespace masters
