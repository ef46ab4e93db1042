#include "controls/SpeedButton.h"

#include "controls/Application.h"

namespace pulvik {

void TSpeedButton::Click() {
    FireEvent(OnClick);
}

// Space and Enter press the button, as a click does.
bool TSpeedButton::KeyPressed(TKey key) {
    if (key == TKey::Space || key == TKey::Enter) {
        Click();
        return true;
    }
    return TControl::KeyPressed(key);
}

}  // namespace pulvik
