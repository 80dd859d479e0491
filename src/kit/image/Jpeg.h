// JPEG pictures (the company logo, product and catalogue images) are decoded
// with libjpeg directly, so that every picture the program shows or prints
// goes through one decoder.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kit::image {

// Decodes JPEG bytes; a null image when the bytes are not a JPEG picture.
QImage decodeJpeg(const QByteArray& bytes);
// Reads and decodes a JPEG file; a null image when it is missing or unreadable.
QImage loadJpeg(const QString& path);
// Encodes an image as JPEG bytes (quality 0-100).
QByteArray encodeJpeg(const QImage& image, int quality = 90);

}  // namespace kit::image
