// Everything the UI code uses of the platform layer: our own small dialog
// toolkit on Qt 6 Widgets, with Windows names so that handlers read like the
// behaviour they implement.
#pragma once

#include "platform/cmd_target.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/resources.h"
#include "platform/win_app.h"
#include "platform/win_types.h"
#include "platform/wnd.h"
