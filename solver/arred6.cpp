#include "arred6.h"

#include <cstdio>
#include <cstdlib>

float arred6(float v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", (double)v);
    return std::strtof(text, nullptr);
}
