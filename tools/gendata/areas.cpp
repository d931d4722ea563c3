// The areas gendata writes, in order. An area that is built adds its line
// here and its file gen_<area>.cpp beside this one (see README.md).
#include "gendata.h"

namespace gendata {

const std::vector<Area>& areas() {
    static const std::vector<Area> table = {
        baseArea(),
        mastersArea(),
        itemsArea(),
        pricesArea(),
        ledgerArea(),
        invoicingArea(),
        receivablesArea(),
        payablesArea(),
        purchasingArea(),
        payrollArea(),
        reportsArea(),
        worldArea(),
        rankingsArea(),
        worldInvoicingArea(),
        worldSavedInvoicesArea(),  // numbered after the processed invoices
    };
    return table;
}

} // namespace gendata
