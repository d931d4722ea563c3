#pragma once
// The gate engine: a launcher screen of nine group balls around a ring, an
// entry list in its middle, an opening animation on timers and a way back to
// the menu. Everything that differs between the gates of the three programs
// (captions, the groups and their rows, the entry table that a row click
// walks, the help page, the flags) is data in a GateDesign; the behaviour is
// one class, GateForm, that each program's gate form derives from.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/form.h"

namespace launcher {

// What a list entry, or a ball that acts at once, does.
struct GateAction {
    enum class Kind { ShowForm, StartProgram };
    Kind kind = Kind::ShowForm;
    std::string target;  // form name ("Form55") or legacy program path ("c:\Corvex8\kelvarin.exe")
    // StartProgram: the message, and its title, when the program cannot be
    // started ("... could not be started: <reason>.").
    std::string notStarted, notStartedTitle;
};

// One entry of the dispatch table: the row text it matches by prefix.
struct GateEntry {
    std::string text;
    GateAction action;
};

// A block of entries, walked only while its guard flag holds "Y"; a block
// with an empty guard is always walked.
struct GateBlock {
    std::string guard;
    std::vector<GateEntry> entries;
};

// What one group ball does when used.
struct GateBall {
    enum class Kind {
        FillList,  // empties the list and adds `rows`
        ShowForm,  // shows `form`; with `emptyListAgain` the list is emptied once more afterwards
        Help,      // starts the help viewer with `help` in the current folder
    };
    Kind kind = Kind::FillList;
    bool onMouseDown = false;         // acts on a press of any mouse button, not on a click
    std::string flag;                 // group flag set to "Y"; "" none
    std::vector<std::string> rows;    // FillList: the rows in order
    int padTo = 0;                    // FillList: rows filled out with blanks to this width (0: as they stand)
    std::string form;                 // ShowForm
    bool emptyListAgain = false;      // ShowForm
    std::string help;                 // Help: command line, "hh index.htm"
    bool soundBeforePicture = false;  // plays its sound before it takes the lit picture
};

struct GateDesign {
    std::string caption;                // window caption
    std::string returnCaption;          // caption of the way back to the menu
    std::string returnTooltip = "Old-School";
    std::string banner;                 // "USA Version"
    std::string menuForm = "Form1";     // the menu the way back hands over to
    std::array<std::string, 9> groupCaptions;  // ribTravelVia(0) ... ribTravelVia(8)
    std::array<GateBall, 9> balls;              // SSRibbon1 ... SSRibbon9
    std::vector<GateBlock> blocks;              // the row click's walk, in order
    std::vector<std::string> flags;             // every group flag of the gate
};

// Which caption (ribTravelVia index) belongs to ball SSRibbon1 ... SSRibbon9.
constexpr std::array<int, 9> kBallCaption = {3, 6, 0, 1, 7, 8, 4, 5, 2};

// The row text as the dispatch compares it: its first 40 characters,
// filled out with blanks to 40.
std::string clickedText(const std::string& row);

// A row filled out with blanks to `width` (0, or a longer row: unchanged).
std::string padRow(const std::string& row, int width);

// The actions that a click on a row with text `row` performs, in walk order,
// given the flags as they stand.
std::vector<GateAction> dispatchRow(const GateDesign& d, const std::map<std::string, std::string>& flags,
                                    const std::string& row);

class GateForm : public plat::Form {
public:
    GateForm(plat::Program& p, std::string name, const GateDesign& design);

    void build() override;
    void Load() override;

    const GateDesign& design() const { return design_; }
    // A group flag's value ("" or "Y"). The flags belong to the screen and
    // keep their values while it is closed.
    std::string flag(const std::string& name) const;

    // Picture names of the gate's drawn images.
    static constexpr const char* kGreenBall = "ball-green";
    static constexpr const char* kRedBall = "ball-red";
    static constexpr const char* kWhiteStar = "star";
    static constexpr const char* kRedStar = "star-red";

protected:
    // The way back's rewrite of the run options: value 3 becomes "N".
    virtual void rewriteRunOptionsForMenu();

private:
    void useBall(int ball);         // 1 ... 9
    void runRow();                  // the click of a row of List1
    void perform(const GateAction& a);
    void starSwitch();
    void openingStep(int timer);    // Timer2 ... Timer11
    void lightBalls(int lit);       // lit ball green, the other eight red
    void returnToMenu();

    GateDesign design_;
    std::map<std::string, std::string> flags_;
};

} // namespace launcher
