#include "common/c_library.h"

#include "common/fixed_number.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr size_t kTimeTextSize = 130;

} // namespace

void* miMemsetSAFE(void* target, int byte, size_t size)
{
    return std::memset(target, byte, size);
}

void* miMemcpySAFE(void* target, const void* source, size_t size)
{
    return std::memcpy(target, source, size);
}

void* miMemmoveSAFE(void* target, const void* source, size_t size)
{
    return std::memmove(target, source, size);
}

char* miStrcpy_localSAFE(char* target, const char* source)
{
    return std::strcpy(target, source);
}

char* miStrcat_localSAFE(char* target, const char* source)
{
    return std::strcat(target, source);
}

int miSprintfSAFE(char* buffer, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = miVsprintfSAFE(buffer, format, arguments);
    va_end(arguments);
    return length;
}

int miVsprintfSAFE(char* buffer, const char* format, va_list arguments)
{
    return std::vsprintf(buffer, format, arguments);
}

int miSnprintfSAFE(char* buffer, size_t size, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = miVsnprintfSAFE(buffer, size, format, arguments);
    va_end(arguments);
    return length;
}

int miVsnprintfSAFE(char* buffer, size_t size, const char* format, va_list arguments)
{
    const int length = std::vsnprintf(buffer, size, format, arguments);
    if (size > 0)
        buffer[size - 1] = '\0';
    return length;
}

int32_t miAtoi(const char* text)
{
    return miAtol(text);
}

int32_t miAtol(const char* text)
{
    // As on a machine whose long has 32 bits, a number that is too large does not wrap around.
    return int32_t(std::clamp<long long>(std::strtoll(text, nullptr, 10), INT32_MIN, INT32_MAX));
}

char* miItoa(int32_t value, char* buffer)
{
    miSprintfSAFE(buffer, "%d", value);
    return buffer;
}

int32_t miFloor(double value)
{
    return SaturatedInt32(std::floor(value));
}

int32_t miCeil(double value)
{
    return SaturatedInt32(std::ceil(value));
}

int32_t miRoundToInt(double value)
{
    const double whole = std::trunc(value);
    return SaturatedInt32(std::abs(value - whole) > 0.5 ? whole + std::copysign(1.0, value)
                                                        : whole);
}

const char* miStrftime(const char* format)
{
    static char text[kTimeTextSize];
    const std::time_t now = std::time(nullptr);
    size_t length = format ? std::strftime(text, sizeof text, format, std::localtime(&now))
                           : std::strlen(ctime_r(&now, text));
    if (length >= 2 && text[length - 1] == '\n')
        --length;
    text[length] = '\0';
    return text;
}
