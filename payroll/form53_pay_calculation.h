#pragma once
// Form53 of the payroll program, "Calculate Current Payroll": walks the
// employees the processing takes (payroll/payroll_processing.h), one after
// the other in record order. For the employee shown the user types the
// week's hours, overtime hours, taxed and non-taxed extra income and other
// deductions; Calc works out the week (payroll/pay_calculation.h) and adds
// its fifteen lines to the list; Quick print prints them; Save writes the
// current pay block of the record and shows the next employee.
//
// Calc and Save read the tables, the run options and the record again
// (a change made meanwhile on another screen applies): a table or the run
// options missing or incomplete refuses them, naming the file, and a record
// deleted meanwhile is passed over with a message, nothing written. Past
// the last employee the name box is empty and Calc, Quick print and Save do
// nothing. The employee number outlives the screen; only the exit button
// sets it back to the first record.
#include <cstdint>
#include <optional>
#include <string>

#include "core/records.h"
#include "payroll/pay_calculation.h"
#include "platform/form.h"

namespace payroll {

class Form53PayCalculation : public plat::Form {
public:
    explicit Form53PayCalculation(plat::Program& p) : Form(p, "Form53") {}
    void build() override;
    void Load() override;

    // The record number of the employee on the screen (PayCalcEmployeeNumber).
    int employeeNumber() const { return employeeNumber_; }
    const HeldPay& heldPay() const { return held_; }

private:
    void calculate();
    void quickPrint();
    void save();
    void refresh();
    void exitScreen();
    // After a Save, or a record found deleted: the next employee.
    void moveOn();
    void indicate(int step);
    // The run options, or nullopt after the refusal naming the file.
    std::optional<PayrollRunOptions> runOptions(const char* notDone);

    // The walk's place: the record of the employee shown, or one past the
    // last record once the walk has ended (32768 after record 32767, the
    // format's last), where no employee is found and Save writes nothing.
    int employeeNumber_ = 0;
    bool shown_ = false;            // an employee is on the screen
    HeldPay held_;
    core::EmployeeRecord record_;   // the record as the last calculation read it
};

} // namespace payroll
