/*
 * Shows a text in a modal dialog titled after the running program's file. Each call builds a new
 * dialog on the stack, sizes and places it, then blocks in exec() until it closes. The title rule
 * works on the name string alone, without reading the disk.
 */
#include "messagebox.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace media {

void ModalMessageBox::show(const QString& text)
{
    QDialog box(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                             | Qt::WindowCloseButtonHint);
    box.setWindowTitle(applicationTitle());
    box.setWindowModality(Qt::ApplicationModal);
    box.setAccessibleName(applicationTitle());

    auto* label = new QLabel(text, &box);
    // Plain text keeps a "<" or "&" in the message from being taken as markup.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);

    // Has no parent until addLayout() below hands it to the box's layout.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(&box);
    layout->setContentsMargins(24, 18, 24, 12);
    layout->setSpacing(14);
    layout->addWidget(label);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Centred on the screen; the program places it itself, so it is right
    // with or without a window manager.
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The area's own origin counts: from x 100, 1000 wide, a 300-wide box lands at 450.
        box.move(area.x() + (area.width() - box.width()) / 2,
                 area.y() + (area.height() - box.height()) / 2);
    }
    ok->setFocus();
    box.exec();
}

QString applicationTitleFor(const QString& programFileName)
{
    QString name = QFileInfo(programFileName).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    // A leading dot leaves an empty name: ".guide" gives "".
    if (dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString applicationTitle()
{
    return applicationTitleFor(QCoreApplication::applicationFilePath());
}

}  // namespace media
