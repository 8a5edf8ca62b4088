#include "port/PortTexts.h"

const PortTexts kPortTextsEnglish = {
    .portFailed = "The port {0} could not be set up",
    .driverFailed = "iogate.sys could not be installed",
    .needsRawio =
        "\nDirect port access needs the CAP_SYS_RAWIO capability. "
        "Use the device files instead (groups lp, dialout).",
    .noDirectAccess = "\nThis system does not allow direct port access ({0}).",
};
