#pragma once
// Text crosses into Qt here: the forms and files hold one byte a character
// (Windows-1252); Qt widgets hold Unicode.
#include <QString>
#include <string>
#include <string_view>

namespace plat::qt {

QString fromCp1252(std::string_view bytes);
// Characters without a Windows-1252 byte are left out; `complete` (when
// given) tells whether every character had one.
std::string toCp1252(const QString& text, bool* complete = nullptr);
// The Windows-1252 byte of one character, or -1.
int cp1252Byte(QChar ch);

} // namespace plat::qt
