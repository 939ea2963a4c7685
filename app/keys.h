// What the window's keyboard does: Enter, Tab, and the Alt letters of the
// buttons. Each front end turns its own keys and focus into these terms.
#pragma once

#include <vector>

#include "app/layout.h"

namespace tht::app {

// The control that has the keyboard focus when Enter is pressed.
enum class Focused { ExportButton, ImportButton, CloseButton, CheckButton, FolderList, DriveList, OpenDriveList };

// What Enter presses. `Control`: the control takes the key itself (an open
// drive list chooses its line).
enum class EnterPress { ExportButton, ImportButton, CloseButton, CheckButton, Nothing, Control };

// The focused control in the terms of Enter: `component` is the focused
// one of the component table (-1: none of them); `driveListOpen` whether
// the drive list shows its lines.
Focused focusedOf(int component, bool driveListOpen);

// A focused button takes Enter itself; on the folder list or the closed drive
// list Enter presses the first visible run button, as the window's default
// buttons (ComponentSpec::defaultButton) are the run buttons.
EnterPress enterPresses(Focused focused, bool exportShown, bool importShown);

// The controls Tab visits, in order, hidden ones left out; the first has the
// focus when the window first gets it. "Comprobar" comes last.
std::vector<Component> tabOrder(bool exportShown, bool importShown);

// Where Tab (Shift+Tab: `back`) moves the focus from `focused` (a component;
// one outside the order, or -1: to the order's first): the next control of
// the order, round.
Component tabStep(int focused, bool back, bool exportShown, bool importShown);

// The letter a caption marks with '&' ("&Salir": 'S'), upper case; 0 when
// it marks none.
char accessKey(const char* caption);

// What Alt with `letter` (either case) presses: the shown button whose
// caption marks that letter ("&Salir", "&Comprobar"); `Control` when none
// does, and the key goes on as it would.
EnterPress altKeyPresses(char letter, bool exportShown, bool importShown);

}  // namespace tht::app
