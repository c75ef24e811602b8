/*
 * Finds the last dot and cuts there only when it lies after the last slash, so a folder's dot
 * never counts.
 */
#include "files/FileName.h"

std::string withExtension(const std::string& chosen, const std::string& extension) {
    const std::size_t slash = chosen.rfind('/');
    const std::size_t componentStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = chosen.rfind('.');
    if (dot == std::string::npos || dot < componentStart) return chosen + extension;
    return chosen.substr(0, dot) + extension;
}
