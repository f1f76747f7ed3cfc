#pragma once
#include <string_view>

// 1 when some wire end of the experiment belongs to the component: the end's terminal text
// without its last mark equals the id. The halves of a rheostat or double-throw switch keep
// "左"/"右" before the mark, so those parts never count as wired here.
int isComponentWired(std::string_view componentId);
