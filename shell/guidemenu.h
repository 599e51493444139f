// The guide's main window: the roster list, the topic list, the picture
// panel, the caption strip, the text pane and the credits marquee, and the
// navigation that turns the user's choices into pages.
#pragma once

#include "content/content.h"
#include "media/picturebox.h"
#include "media/sound.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QPlainTextEdit;
class QTimer;
class BevelPanel;
class PressablePanel;
class TForm2;
namespace media {
class MessageSink;
class PictureBox;
}

class Tform1 final : public QWidget, private content::PageSurface {
    Q_OBJECT
public:
    // What the window reaches outside itself; tests put their own in.
    struct Services {
        media::MessageSink* messages = nullptr;             // default: the modal message box
        media::MediaPlayer::EngineSource audio;             // default: the audio module, on the audio thread; a test's engine runs on the GUI thread
        std::function<QString()> programFolder;             // default: the program's own folder
        std::function<void()> preloadAudio;                 // default: load the audio module
    };

    Tform1();
    explicit Tform1(Services services);
    ~Tform1() override;

    // The Info window that the caption strip shows. It is created hidden in
    // idle time after the first paint, or on demand when that has not
    // happened yet.
    TForm2* infoWindow();

    // The controls, named as in the layout.
    QPlainTextEdit* Memo1 = nullptr;
    BevelPanel* Panel1 = nullptr;
    media::PictureBox* Image1 = nullptr;
    BevelPanel* scrollpanel = nullptr;
    media::MediaPlayer MediaPlayer1;
    QComboBox* chars = nullptr;
    QComboBox* attacks = nullptr;
    PressablePanel* Panel2 = nullptr;
    QTimer* Timer1 = nullptr;

    // The handlers, as the controls call them.
    void Timer1Timer();
    void FormCreate();
    void charsClick();
    void loadchar(const QString& name);
    void attacksClick();
    void Panel2Click();
    void Panel2MouseDown();
    void Panel2MouseUp();

    // The credits line as it stands now.
    const QString& marqueeText() const { return marquee_; }

    // Shows text in the message box (the missing-file message).
    void showMessage(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // FormKeyPress: Esc in a bound control closes the window.
    bool FormKeyPress(QObject* sender, QKeyEvent* key);

    // Plays a selection sound, or shows message when it does not open.
    // While the audio thread opens the sound, the choice's first picture
    // (firstPicture, when there is one) is read ahead.
    void playSelectionSound(const QString& soundFile, const QString& message, std::string_view firstPicture);
    std::optional<media::BoxPicture> readPicture(std::string_view relativePath);
    QString folder() const;

    // content::PageSurface
    void addTopic(std::string_view topic) override;
    void addLine(std::string_view text, bool blankAfter) override;
    void showLines();  // puts the lines a page has written into the text pane
    void loadPicture(std::string_view relativePath, std::string_view message) override;
    void setTransparent(bool on) override;

    void buildControls();
    void afterFirstPaint();

    Services services_;
    std::unique_ptr<media::MessageSink> ownMessages_;
    std::unique_ptr<TForm2> info_;
    QString marquee_;
    bool centred_ = false;
    bool painted_ = false;
    QString pendingLines_;  // written by the page, not yet in the text pane
    // The current choice's first picture, read while its sound opened; taken
    // by the choice's first load of that path, and dropped when the choice ends.
    struct PictureAhead {
        std::string path;
        std::optional<media::BoxPicture> picture;
    };
    std::optional<PictureAhead> ahead_;
};
