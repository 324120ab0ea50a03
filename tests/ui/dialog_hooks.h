// SPDX-License-Identifier: GPL-3.0-or-later
// Hooks for the program's dialogs (ui/dialogs.h) that tests set for their own lifetime, as
// ScopedMessageHook does for the message box: the previous hook is back when they go.
#pragma once

#include <utility>

#include "ui/dialogs.h"

template <class Hook, Hook (*Set)(Hook)>
class ScopedDialogHook {
 public:
  explicit ScopedDialogHook(Hook hook) : previous_(Set(std::move(hook))) {}
  ~ScopedDialogHook() { Set(std::move(previous_)); }
  ScopedDialogHook(const ScopedDialogHook&) = delete;
  ScopedDialogHook& operator=(const ScopedDialogHook&) = delete;

 private:
  Hook previous_;
};

using ScopedFileDialogHook = ScopedDialogHook<FileDialogHook, &SetFileDialogHook>;
using ScopedSaveQuestionHook = ScopedDialogHook<SaveQuestionHook, &SetSaveQuestionHook>;
using ScopedPrintDialogHook = ScopedDialogHook<PrintDialogHook, &SetPrintDialogHook>;
using ScopedKeyTableHook = ScopedDialogHook<KeyTableHook, &SetKeyTableHook>;
