/*
 * Builds the settings window's controls inside a tool-window frame and makes "Gem" close it.
 */
#include "app/IndstilUnit.h"

namespace pulvik {

// Stays null until start-up points it at the window; ConfigSBtnClick checks for null before
// showing it.
TFrmIndstil* FrmIndstil = nullptr;

TFrmIndstil::TFrmIndstil() {
    const TFont windowFont{"MS Sans Serif", -11, false};
    CreateForm({"FrmIndstil", "Indstillinger", 299, 449, 204, 143, TBorderStyle::bsToolWindow,
                windowFont, 255});
    SpeedButton1.Create(*this, "SpeedButton1", {159, 113, 40, 20}, "Gem", windowFont);
    LangGroup.Create(*this, "LangGroup", {8, 8, 89, 73}, "LangGroup", windowFont);
    LblLangBox.Create(LangGroup, "LblLangBox", {8, 16, 56, 13}, "LblLangBox", windowFont);
    RBtnEN.Create(LangGroup, "RBtnEN", {8, 32, 65, 17}, "RBtnEN", windowFont);
    RBtnDA.Create(LangGroup, "RBtnDA", {8, 48, 65, 17}, "RBtnDA", windowFont);
    // The lambda captures this, which holds because the button is a member and lives exactly as
    // long as the form.
    SpeedButton1.OnClick = [this] { SpeedButton1Click(); };
}

// Closing hides the window and keeps it, radio buttons and all.
void TFrmIndstil::SpeedButton1Click() {
    Close();
}

}  // namespace pulvik
