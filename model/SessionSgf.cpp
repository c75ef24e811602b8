#include "model/SessionSgf.h"

#include "model/GameModel.h"

namespace {

// The session's tree when its line holds the record; a record that its tree no longer
// holds (no command makes one) is written as it stands.
const SgfGame* treeHoldingRecord(const GameModel& session) {
    const GO& record = session.record();
    const SgfGame* tree = session.tree();
    const bool inStep = tree && record.lastStep >= 0 &&
                        tree->line.size() == static_cast<std::size_t>(record.lastStep) + 1;
    return inStep ? tree : nullptr;
}

}  // namespace

FileResult WriteSessionSgf(const GameModel& session, const SgfWriteInfo& info,
                           const std::string& path) {
    const SgfGame* tree = treeHoldingRecord(session);
    return tree ? WriteSgf(*tree, session.record(), info, path)
                : WriteSgf(session.record(), info, path);
}

std::string SessionSgfText(const GameModel& session, const SgfWriteInfo& info) {
    const SgfGame* tree = treeHoldingRecord(session);
    return tree ? FormatSgf(*tree, session.record(), info) : FormatSgf(session.record(), info);
}
