/*
 * Builds the inputs the pay tests feed to the payroll code and the text they expect a printed line
 * to hold. The table and option helpers supply what a run is set up with, while one general helper
 * makes an employee record that the named employees fill with fixed values. Each call returns a
 * fresh object, so a test may alter its copy without touching another. The amounts expected in the
 * tests are worked from these numbers, so a change here means working them out again.
 */
#pragma once
// The tables and employees the pay tests share: the tables as the tax table
// screens save them (federal allowance 75, flat state 4160 / .045 / 40,
// graduated credit .90 and allowance 38.46) and four employees of
// different kinds, with the run options flat "Y", graduated "N", state in
// whole dollars.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/records.h"
#include "payroll/pay_calculation.h"
#include "payroll/payroll_options.h"
#include "payroll/tax_tables.h"

namespace paytest {

inline payroll::PayTables tablesT() {
    payroll::PayTables t;
    t.federal.FicaRate = 0.062f;
    t.federal.MedicareRate = 0.0145f;
    t.federal.WeeklyAllowancePerExemption = 75;
    // Each row's Dollars is the tax built up by the time its Over is reached: (250 - 40) x .10 =
    // 21, then 21 + (800 - 250) x .12 = 87. A changed limit or rate has to be carried through the
    // rows after it, or the amount jumps at an edge.
    t.federal.Single = {{{40, 0, 0.10f}, {250, 21, 0.12f}, {800, 87, 0.22f}, {1700, 285, 0.24f}, {3300, 669, 0.32f},
                         {7000, 1853, 0.35f}}};
    t.federal.Married = {{{120, 0, 0.10f}, {520, 40, 0.12f}, {1600, 169.6f, 0.22f}, {3400, 565.6f, 0.24f},
                          {6500, 1309.6f, 0.32f}, {14000, 3709.6f, 0.35f}}};
    t.flat = {4160, 0.045f, 40};
    t.graduated.WeeklyCreditPerExemption = 0.9f;
    t.graduated.WeeklyAllowancePerExemption = 38.46f;
    t.graduated.Single = {{{0, 0, 0.02f}, {6000, 120, 0.03f}, {12000, 300, 0.04f}, {24000, 780, 0.05f},
                           {36000, 1380, 0.055f}, {50000, 2150, 0.06f}, {75000, 3650, 0.065f}, {100000, 5275, 0.07f},
                           {150000, 8775, 0.075f}}};
    t.graduated.Married = {{{0, 0, 0.02f}, {12000, 240, 0.03f}, {24000, 600, 0.04f}, {48000, 1560, 0.05f},
                            {72000, 2760, 0.055f}, {100000, 4300, 0.06f}, {150000, 7300, 0.065f},
                            {200000, 10550, 0.07f}, {300000, 17550, 0.075f}}};
    return t;
}

inline payroll::PayrollRunOptions options(const char* flat = "Y", const char* graduated = "N",
                                          const char* roundedToDollars = "Y") {
    payroll::PayrollRunOptions o;
    o.AutoCheckNumbers = "Y";
    o.FlatStateTax = flat;
    o.GraduatedStateCharts = graduated;
    o.StateTaxRoundedToDollars = roundedToDollars;
    return o;
}

inline core::EmployeeRecord employee(const char* name, const char* marital, int fedExemptions, int stateExemptions,
                                     const char* kind, float deduction, float insurance, float rate, float overtime,
                                     float addFed = 0, float addState = 0) {
    core::EmployeeRecord r;
    r.Name = name;
    r.MaritalStatus = marital;
    r.Active = "Y";
    r.DeductionKind = kind;
    r.FedExemptions = static_cast<int16_t>(fedExemptions);
    r.StateExemptions = static_cast<int16_t>(stateExemptions);
    r.NonTaxDeduction = deduction;
    r.Insurance = insurance;
    // The federal look-up takes off this amount, so 75 has to match the allowance in tablesT;
    // three exemptions give 225. A test with another allowance sets the field itself afterwards.
    r.FedAllowanceAmount = static_cast<float>(fedExemptions) * 75.0f;
    r.AllowanceFactor = 0.8f;
    r.HourlyRate = rate;
    r.OvertimeRate = overtime;
    r.AddFedWithholding = addFed;
    r.AddStateWithholding = addState;
    return r;
}

inline core::EmployeeRecord hanna() { return employee("HANNA VOGEL", "S", 1, 1, "%", 3, 12.5f, 18, 27); }
inline core::EmployeeRecord marco() {
    return employee("MARCO DIAZ", "M", 3, 2, "$", 20, 30, 22.4f, 33.6f, 10, 2.5f);
}
inline core::EmployeeRecord olga() { return employee("OLGA PETROVA", "E", 0, 0, " ", 0, 0, 15, 22.5f, 7, 1.75f); }
inline core::EmployeeRecord tom() { return employee("TOM REED", "S", 0, 0, " ", 0, 0, 10, 15); }

// A printed line as a job's text shows it: each item at its column (from
// 1), the line ended.
inline std::string columns(const std::vector<std::pair<int, std::string>>& items) {
    std::string l;
    for (const auto& [column, text] : items) {
        // Columns count from 1, so a text at 35 follows 34 characters. Taking the larger length
        // keeps a line already past the column from being cut; the next text then follows with no
        // blank between.
        l.resize(std::max<std::size_t>(l.size(), static_cast<std::size_t>(column - 1)), ' ');
        l += text;
    }
    return l + "\n";
}

} // namespace paytest
