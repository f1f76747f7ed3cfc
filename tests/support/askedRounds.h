#pragma once
// Random tests run briefly in CI; a person asks for a longer run through an environment variable.
#include <cstdlib>

inline int askedRounds(const char* variable, int usual) {
    const char* asked = std::getenv(variable);
    const int n = asked ? std::atoi(asked) : 0;
    return n > 0 ? n : usual;
}
