// A window to put controls in, made after the test program's application
// object; it is never shown unless a test shows it.
#pragma once

#include "controls/Form.h"
#include "support/TestApplication.h"

namespace pulvik {

inline const TFont kHostFont{"MS Sans Serif", -11, false};
inline const TFont kTahoma11{"Tahoma", -11, false};
inline const TFont kTahoma12{"Tahoma", -12, false};

class HostForm {
  public:
    HostForm() {
        TestApplication();
        RecordedFailures().clear();
        form.CreateForm({"Host", "Host", 0, 0, 400, 300, TBorderStyle::bsSingle, kHostFont, 255});
    }
    TForm form;
};

}  // namespace pulvik
