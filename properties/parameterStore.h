#pragma once
// The parameter dialog's "确定": checks what was chosen or typed for g_paramOperation, refuses
// what is out of bounds, or stores it in the selected component, updates the settings panel and
// re-solves or redraws.
#include <string>

// What the dialog's controls hold when "确定" is pressed.
struct ParameterInput {
    int listIndex = 0;                 // current item of "参数组合框"
    bool defaultChoiceVisible = false; // "默认参数单选框"
    bool defaultChoiceChecked = false;
    bool inputChecked = false; // "输入参数单选框"
    std::string editText;      // "参数编辑框"
};

struct ParameterOutcome {
    bool close = true;   // false: refused, the dialog stays open with its edit box emptied
    std::string message; // the refusal shown (already shown through the message boxes)
    std::string messageTitle;
};

// Decides and applies; a refusal is shown in a message box and changes nothing.
ParameterOutcome onParamOkButtonClick(const ParameterInput& input);

// The input with every space (single-byte and full-width) removed.
std::string withoutSpaces(const std::string& text);
