// The C library's memory, string, number and time functions under the common library's names.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

void* miMemsetSAFE(void* target, int byte, size_t size);
void* miMemcpySAFE(void* target, const void* source, size_t size);
void* miMemmoveSAFE(void* target, const void* source, size_t size);
char* miStrcpy_localSAFE(char* target, const char* source);
char* miStrcat_localSAFE(char* target, const char* source);

/// The buffer must hold the result.
[[gnu::format(printf, 2, 3)]] int miSprintfSAFE(char* buffer, const char* format, ...);
int miVsprintfSAFE(char* buffer, const char* format, va_list arguments);
/// The buffer's last byte is always zero afterwards.
[[gnu::format(printf, 3, 4)]] int miSnprintfSAFE(char* buffer, size_t size, const char* format,
                                                 ...);
int miVsnprintfSAFE(char* buffer, size_t size, const char* format, va_list arguments);

int32_t miAtoi(const char* text);
int32_t miAtol(const char* text);
/// The buffer needs up to 12 bytes.
char* miItoa(int32_t value, char* buffer);

/// A value that no 32-bit integer holds gives the nearest that does; NaN gives 0.
int32_t miFloor(double value);
int32_t miCeil(double value);
/// Halves round toward zero.
int32_t miRoundToInt(double value);

/// The local time now, without a final line feed; as `ctime` has it for a null format. The next
/// call overwrites the text.
const char* miStrftime(const char* format);
