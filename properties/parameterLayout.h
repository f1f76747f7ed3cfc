#pragma once
// How the parameter dialog lays itself out for an operation title: choice or entry (the meters'
// internal resistances), a list, or a plain entry; its prompt, input mode, list items and height.
#include "model/kind.h"

#include <optional>
#include <string>
#include <vector>

enum class ParamLayout { ChoiceOrEntry, List, Entry };
enum class ParamInputMode { FreeText, Integer, Decimal };

struct ParameterDialogLayout {
    ParamLayout layout = ParamLayout::Entry;
    std::string prompt;
    ParamInputMode mode = ParamInputMode::Decimal;
    std::vector<std::string> items; // the list's items (list layout)
    std::string defaultChoice;      // caption of "默认参数单选框" (choice-or-entry layout)
    int height = 130;               // designed window height, before the frame correction
};

// The layout for a title; kind is the selected component's kind, if any (it decides the category list).
// An unknown title gets the plain entry layout with the prompt "请输入参数值：".
ParameterDialogLayout parameterDialogLayout(const std::string& title, std::optional<Kind> kind);

inline constexpr int kParamDialogWidth = 251;
