#include "FileName.h"

std::string withExtension(const std::string& chosen, const std::string& extension) {
    const std::size_t slash = chosen.rfind('/');
    const std::size_t componentStart = slash == std::string::npos ? 0 : slash + 1;
    // Dots that begin a name make it hidden and are part of it (".game" is a name, not an
    // extension), so that the name chosen is kept.
    const std::size_t nameStart = chosen.find_first_not_of('.', componentStart);
    const std::size_t dot = chosen.rfind('.');
    if (nameStart == std::string::npos || dot == std::string::npos || dot < nameStart)
        return chosen + extension;
    return chosen.substr(0, dot) + extension;
}
