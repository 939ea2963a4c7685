// Enter, Tab and the buttons' Alt letters: what each presses or moves the
// focus to, given the panels shown.
#include "app/keys.h"

#include <string_view>

#include "platform/cp1252.h"

namespace tht::app {

namespace {

// Maps a button component to its press; every other component keeps the key.
EnterPress buttonPress(int component) {
  switch (component) {
    case kBExportar: return EnterPress::ExportButton;
    case kBImportar: return EnterPress::ImportButton;
    case kBClose: return EnterPress::CloseButton;
    case kBComprobar: return EnterPress::CheckButton;
    default: return EnterPress::Control;
  }
}

// Climbs parents to the first run panel. A component with none above it is always shown; otherwise
// it follows that panel's flag.
bool shown(int component, bool exportShown, bool importShown) {
  int panel = component;
  while (panel >= 0 && panel != kDraw3D2 && panel != kDraw3D3) panel = componentTable()[panel].parent;
  return panel < 0 || (panel == kDraw3D2 ? exportShown : importShown);
}

}  // namespace

Focused focusedOf(int component, bool driveListOpen) {
  switch (component) {
    case kBExportar: return Focused::ExportButton;
    case kBImportar: return Focused::ImportButton;
    case kBClose: return Focused::CloseButton;
    case kBComprobar: return Focused::CheckButton;
    // While the drive list shows its lines, Enter chooses a line instead of pressing a run button.
    case kUnidades: return driveListOpen ? Focused::OpenDriveList : Focused::DriveList;
    // Every other component, and -1, counts as the folder list.
    default: return Focused::FolderList;
  }
}

EnterPress enterPresses(Focused focused, bool exportShown, bool importShown) {
  switch (focused) {
    case Focused::ExportButton:
      return EnterPress::ExportButton;
    case Focused::ImportButton:
      return EnterPress::ImportButton;
    case Focused::CloseButton:
      return EnterPress::CloseButton;
    case Focused::CheckButton:
      return EnterPress::CheckButton;
    case Focused::OpenDriveList:
      return EnterPress::Control;
    case Focused::FolderList:
    case Focused::DriveList:
      break;
  }
  // Export is checked first, so with both panels shown Enter exports; with neither shown, it does
  // nothing.
  if (exportShown) return EnterPress::ExportButton;
  if (importShown) return EnterPress::ImportButton;
  return EnterPress::Nothing;
}

std::vector<Component> tabOrder(bool exportShown, bool importShown) {
  std::vector<Component> order;
  if (exportShown) order.push_back(kBExportar);
  if (importShown) order.push_back(kBImportar);
  // The four controls that are never hidden follow the shown run buttons in a fixed order.
  order.insert(order.end(), {kBClose, kDirectorios, kUnidades, kBComprobar});
  return order;
}

Component tabStep(int focused, bool back, bool exportShown, bool importShown) {
  const std::vector<Component> order = tabOrder(exportShown, importShown);
  const int count = static_cast<int>(order.size());
  for (int i = 0; i < count; ++i)
    if (order[i] == focused) return order[(i + (back ? count - 1 : 1)) % count];
  return order.front();
}

char accessKey(const char* caption) {
  // Stops before the last character, so a trailing '&' marks nothing; the first '&' found wins.
  for (const char* c = caption; c[0] != '\0' && c[1] != '\0'; ++c)
    if (c[0] == '&') return upperAscii(std::string_view(c + 1, 1))[0];
  return 0;
}

EnterPress altKeyPresses(char letter, bool exportShown, bool importShown) {
  const char key = upperAscii(std::string_view(&letter, 1))[0];
  const auto& table = componentTable();
  for (int i = 0; i < kComponentCount; ++i)
    if (table[i].kind == ControlKind::Button && key != 0 && accessKey(table[i].caption) == key &&
        shown(i, exportShown, importShown))
      return buttonPress(i);
  return EnterPress::Control;
}

}  // namespace tht::app
