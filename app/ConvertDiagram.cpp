/*
 * Turns a range of a game record into a finished diagram file in three stages, the region parsed,
 * the bytes made in memory, the bytes written, each ending the export with its own message when it
 * fails.
 */
#include "app/ConvertDiagram.h"

bool writeDiagram(const GO& record, const SgfGame* game, const GameInfo& info,
                  const DiagramOptions& options, DiagramFormat format, const std::string& path,
                  QString& message, bool& badUsage) {
    DiagramChoices choices = options.choices;
    if (!options.region.isEmpty()) {
        DiagramRegion region;
        Text problem;
        if (!ParseRegion(options.region.toStdString(), record.size, region, problem)) {
            message = DiagramText(problem);
            badUsage = true;
            return false;
        }
        choices.region = region;
    }
    // The whole file is built here first, so a diagram that cannot be made leaves `path`
    // untouched.
    QByteArray bytes;
    if (const FileResult made = DiagramFileBytes(record, game, info, choices, format, bytes); !made.ok) {
        message = DiagramText(made.text);
        badUsage = true;
        return false;
    }
    if (const FileResult written = WriteDiagramFile(path, bytes); !written.ok) {
        message = DiagramText(written.text);
        badUsage = false;
        return false;
    }
    return true;
}
