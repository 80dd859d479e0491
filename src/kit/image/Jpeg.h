// JPEG pictures (the company logo, product and catalogue images) are decoded
// with libjpeg directly, so that every picture the program shows or prints
// goes through one decoder.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kit::image {

// Whether the bytes start like a JPEG picture (the start-of-image marker).
bool isJpeg(const QByteArray& bytes);
// Decodes JPEG bytes (RGB, grey or CMYK); a null image when the bytes are not
// a JPEG picture that can be read (empty, damaged, another format).
QImage decodeJpeg(const QByteArray& bytes);
// Reads and decodes a JPEG file; a null image when it is missing or unreadable.
QImage loadJpeg(const QString& path);
// Encodes an image as JPEG bytes (quality 0-100).
QByteArray encodeJpeg(const QImage& image, int quality = 90);

}  // namespace kit::image
