#include "SessionSgf.h"

#include "GameSession.h"

FileResult WriteSessionSgf(const GameSession& session, const SgfWriteInfo& info,
                           const std::string& path) {
    const GO& record = session.record();
    const SgfGame* tree = session.tree();
    const bool inStep = tree && record.lastStep >= 0 &&
                        tree->line.size() == static_cast<std::size_t>(record.lastStep) + 1;
    if (!inStep) return WriteSgf(record, info, path);
    return WriteSgf(*tree, record, info, path);
}

std::string SessionSgfText(const GameSession& session, const SgfWriteInfo& info) {
    const GO& record = session.record();
    const SgfGame* tree = session.tree();
    const bool inStep = tree && record.lastStep >= 0 &&
                        tree->line.size() == static_cast<std::size_t>(record.lastStep) + 1;
    if (!inStep) return FormatSgf(record, info);
    return FormatSgf(*tree, record, info);
}
