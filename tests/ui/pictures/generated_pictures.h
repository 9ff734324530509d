// The generator's pictures drawn inside a test, as the build draws them.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "gen/picture.h"
#include "gen/words.h"

namespace velm::picture_checks {

// Every picture of every set.
const std::vector<velm::pictures::Picture>& GeneratedPictures();

// Picture `kind`/`name` ("PNG", "244"), or null.
const velm::pictures::Picture* FindGenerated(const QString& kind, const QString& name);

// `picture` drawn at `scale` (1 or 2) in `language`, with or without its
// words, as ARGB32 with ratio 1 so that drawings compare pixel for pixel.
QImage DrawGenerated(const velm::pictures::Picture& picture, velm::pictures::Language language,
                     bool words, int scale);

}  // namespace velm::picture_checks
