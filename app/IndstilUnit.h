// The settings window: two language radio buttons and "Gem", which only
// closes it. It is created hidden and shown by the main window's (hidden)
// "Indstil" button.
#pragma once

#include "controls/Form.h"
#include "controls/GroupBox.h"
#include "controls/Label.h"
#include "controls/RadioButton.h"
#include "controls/SpeedButton.h"

namespace pulvik {

class TFrmIndstil : public TForm {
  public:
    TFrmIndstil();

    TSpeedButton SpeedButton1;
    TGroupBox LangGroup;
    TRadioButton RBtnEN;
    TRadioButton RBtnDA;
    TLabel LblLangBox;

    void SpeedButton1Click();
};

// The one settings window, set by start-up.
extern TFrmIndstil* FrmIndstil;

}  // namespace pulvik
