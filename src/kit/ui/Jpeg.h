// JPEG pictures as the database keeps them (product images, the logo),
// decoded with libjpeg.
#pragma once

#include <QByteArray>
#include <QImage>

namespace kit::ui {

// The picture in `bytes`, or a null QImage when they are not a JPEG picture
// that can be read (empty, truncated, another format).
QImage decodeJpeg(const QByteArray& bytes);

}  // namespace kit::ui
