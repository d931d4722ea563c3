#pragma once
// The customer ranking screen: one item (group 1) or a range of
// categories (group 2), each ranked by money ("Sales Rank") and by
// quantity ("Item Rank"). A press on a group's print button runs the money
// ranking when its box is not checked, then the count ranking when its box
// is not checked; a refused ranking checks its own box. A press on any of
// the four boxes checks the other three before the pressed box changes.
// The rankings empty their entry boxes and focus the first one at every
// end.
#include "platform/form.h"
#include "reports/customer_ranking.h"

namespace reports {

class Form47CustomerRanking : public plat::Form {
public:
    explicit Form47CustomerRanking(plat::Program& p) : Form(p, "Form47") {}
    void build() override;

private:
    void buildGroup1();
    void buildGroup2();
    void printGroup1();
    void printGroup2();
    void itemRanking(RankingMeasure m);
    void categoryRanking(RankingMeasure m);
};

} // namespace reports
