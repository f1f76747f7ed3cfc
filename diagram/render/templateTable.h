#pragma once
// All drawing templates by kind marker: the data rows, parsed once, and the code templates.
#include "diagram/render/shapeTemplate.h"
#include "diagram/render/templates/templateTables.h"

#include <string>
#include <vector>

struct TemplateEntry {
    const ShapeTemplate* rows = nullptr; // a data template
    CodeTemplate code = nullptr;         // or a code template
};

// The template of a marker; both members null when the marker has none.
TemplateEntry findTemplate(const std::string& marker);
// Every marker that has a template, data and code.
std::vector<std::string> templateMarkers();
// The parsed data templates, and the first parse error (empty when all rows parsed).
const std::vector<ShapeTemplate>& dataTemplates();
const std::string& templateParseError();
