#pragma once

#include <span>

// Toolbar resources: command numbers in button order, 0 for a separator.
// Toolbar 128, the main toolbar: eighteen buttons in six groups.
std::span<const int> MainToolbarResource();
// Toolbar 4, the interface styles.
std::span<const int> StyleToolbarResource();

// The resource path of a command's button image, or null when it has none.
const char* CommandImage(int id);
// The label a style button shows beside its image, or null.
const char* ToolbarLabel(int id);
