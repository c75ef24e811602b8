#pragma once

#include <QObject>
#include <QString>

class MainWindow;

// What a change of language changes in the window beyond its captions: the players'
// default names and the log's heading while nobody has put other text there, and the
// fixed boxes that must hold the language's own words (the status words, the default
// names in their boxes and in the status bar, the Save button's caption), which grow into the room beside them when a word
// is wider than the box was laid out for; in English every box keeps its size.
class LanguageDefaults : public QObject {
    Q_OBJECT
public:
    // Follows `form`'s language changes from now on; the form's texts stand as built.
    explicit LanguageDefaults(MainWindow& form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void fitBoxes();

    MainWindow& form_;
    QString blackShown_, whiteShown_, headingShown_;  // the defaults as last put in
};
