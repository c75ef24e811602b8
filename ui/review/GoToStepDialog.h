#pragma once

#include <cstdint>
#include <optional>

class QInputDialog;
class QWidget;

// The question "Go to Step..." asks. The window asks through this seam so that tests can
// answer without a modal dialog.
class StepDialog {
public:
    virtual ~StepDialog() = default;
    // The step chosen between 0 and `last`, offered starting at `current`; nothing when
    // the question was cancelled.
    virtual std::optional<std::int32_t> askStep(QWidget* parent, std::int32_t current,
                                                std::int32_t last) = 0;
};

// The desktop's dialog: a number box from 0 to the last step.
class QtStepDialog : public StepDialog {
public:
    std::optional<std::int32_t> askStep(QWidget* parent, std::int32_t current,
                                        std::int32_t last) override;
};

// Gives `dialog` its title, label and the range 0 .. last, starting at `current`.
void configureStepDialog(QInputDialog& dialog, std::int32_t current, std::int32_t last);
