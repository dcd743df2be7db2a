#pragma once
// Everything of the window layer at once, for code written against the whole
// interface (the framework, the controls, the program's windows).

#include "platform/win/caret.h"
#include "platform/win/clipboard.h"
#include "platform/win/cursor.h"
#include "platform/win/focus.h"
#include "platform/win/keyboard.h"
#include "platform/win/message_beep.h"
#include "platform/win/message_queue.h"
#include "platform/win/messages.h"
#include "platform/win/painting.h"
#include "platform/win/rect.h"
#include "platform/win/registered_message.h"
#include "platform/win/scroll_bars.h"
#include "platform/win/system_colors.h"
#include "platform/win/system_metrics.h"
#include "platform/win/timers.h"
#include "platform/win/types.h"
#include "platform/win/virtual_keys.h"
#include "platform/win/window.h"
#include "platform/win/window_styles.h"
