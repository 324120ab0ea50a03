// SPDX-License-Identifier: GPL-3.0-or-later
// The one message box of the program: titled "Plotwise", one OK button, no icon or the warning
// icon. Every message the program shows goes through ShowMessage.
//
// Tests set a hook that receives the text and icon instead of a modal box being shown.
#pragma once

#include <QString>
#include <functional>

class QWidget;

enum class MessageIcon { None, Warning };

inline const char* const kProgramTitle = "Plotwise";

// Shows `text` modally over `parent` and returns when the user has closed the box.
void ShowMessage(QWidget* parent, const QString& text, MessageIcon icon = MessageIcon::None);

using MessageHook = std::function<void(const QString& text, MessageIcon icon)>;

// While a hook is set, ShowMessage calls it instead of showing a box. Returns the hook that was
// set before; an empty hook restores the real box.
MessageHook SetMessageHook(MessageHook hook);
