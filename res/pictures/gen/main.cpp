// Build-time picture generator.
//
//   velm_picture_gen --out DIR --set SET KIND/NAME...
//       Draws set SET and writes DIR/KIND/NAME.png for each of its pictures.
//       The KIND/NAME list is what the build declares for the set; any
//       difference from what the set draws is an error. Pictures (PNG/...)
//       are also written at twice the pixels as NAME@2x.png, and pictures
//       with words once more in English as DIR/PNG/en/NAME.png (and
//       NAME@2x.png), declared as PNG/en/NAME.
//   velm_picture_gen --sheet FILE [--zoom N] [--lang en] [KIND/NAME...]
//       Writes a contact sheet of every picture (or of those named) to FILE,
//       in Chinese or with --lang en in English.
//   velm_picture_gen --list
//       Prints every set with its KIND/NAME list.
//
// Needs a QGuiApplication for fonts; runs on the offscreen platform.
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

#include "catalogue.h"
#include "contact_sheet.h"
#include "paint_kit.h"
#include "words.h"

namespace velm::pictures {
namespace {

void Error(const QString& message) {
  std::fprintf(stderr, "velm_picture_gen: %s\n", qPrintable(message));
}

bool WritePng(const QImage& image, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
    Error(QStringLiteral("cannot write %1").arg(path));
    return false;
  }
  return true;
}

const NamedSet* FindSet(const std::vector<NamedSet>& sets, const QString& name) {
  for (const NamedSet& set : sets) {
    if (set.name == name) return &set;
  }
  return nullptr;
}

// The set's pictures must be exactly the declared ones.
bool MatchesDeclared(const NamedSet& set, QStringList declared) {
  QStringList drawn;
  for (const Picture& picture : set.pictures) {
    drawn << picture.Path();
    if (picture.english) drawn << picture.EnglishPath();
  }
  declared.sort();
  drawn.sort();
  if (declared == drawn) return true;
  Error(QStringLiteral("set %1 draws [%2] but the build declares [%3]; update "
                       "res/pictures/CMakeLists.txt")
            .arg(set.name, drawn.join(QLatin1Char(' ')), declared.join(QLatin1Char(' '))));
  return false;
}

// The pictures named in `only` (all when empty).
std::vector<NamedSet> Only(const std::vector<NamedSet>& sets, const QStringList& only) {
  if (only.isEmpty()) return sets;
  std::vector<NamedSet> chosen;
  for (const NamedSet& set : sets) {
    NamedSet part{set.name, {}};
    for (const Picture& picture : set.pictures) {
      if (only.contains(picture.Path())) part.pictures.push_back(picture);
    }
    if (!part.pictures.empty()) chosen.push_back(std::move(part));
  }
  return chosen;
}

// Draws `picture` at `scale` in `language` and writes it as
// DIR/KIND/NAME<suffix>.png, or DIR/KIND/en/NAME<suffix>.png in English.
int DrawOne(const QString& out, const Picture& picture, int scale, const QString& suffix,
            Language language) {
  SetDrawScale(scale);
  SetDrawLanguage(language);
  const QImage image = picture.render();
  SetDrawLanguage(Language::kChinese);
  SetDrawScale(1);
  if (image.size() != picture.size * scale) {
    Error(QStringLiteral("%1%2 came out %3x%4, not %5x%6")
              .arg(picture.Path(), suffix)
              .arg(image.width())
              .arg(image.height())
              .arg(picture.size.width() * scale)
              .arg(picture.size.height() * scale));
    return 1;
  }
  const QString dir = out + QLatin1Char('/') + picture.kind +
                      (language == Language::kEnglish ? QStringLiteral("/en") : QString());
  if (!QDir().mkpath(dir)) {
    Error(QStringLiteral("cannot make %1").arg(dir));
    return 1;
  }
  QImage file = image;
  file.setDevicePixelRatio(1);  // PNG files carry no ratio; the loader sets it
  return WritePng(file, dir + QLatin1Char('/') + picture.name + suffix + QStringLiteral(".png"))
             ? 0
             : 1;
}

int DrawSet(const QString& out, const NamedSet& set) {
  for (const Picture& picture : set.pictures) {
    // Only pictures are looked up by language; an icon or bitmap with
    // words would never show its English.
    if (picture.english && !picture.HasDoubleSize()) {
      Error(QStringLiteral("%1 has words but is not a picture").arg(picture.Path()));
      return 1;
    }
    std::vector<Language> languages = {Language::kChinese};
    if (picture.english) languages.push_back(Language::kEnglish);
    for (const Language language : languages) {
      if (DrawOne(out, picture, 1, QString(), language) != 0) return 1;
      if (picture.HasDoubleSize() &&
          DrawOne(out, picture, 2, QStringLiteral("@2x"), language) != 0) {
        return 1;
      }
    }
  }
  return 0;
}

int Run(const QStringList& args) {
  const std::vector<NamedSet> sets = Catalogue();
  if (args.size() == 1 && args[0] == QLatin1String("--list")) {
    for (const NamedSet& set : sets) {
      QStringList names;
      for (const Picture& picture : set.pictures) {
        names << picture.Path();
        if (picture.english) names << picture.EnglishPath();
      }
      std::printf("%s: %s\n", qPrintable(set.name), qPrintable(names.join(QLatin1Char(' '))));
    }
    return 0;
  }
  if (args.size() >= 2 && args[0] == QLatin1String("--sheet")) {
    int zoom = 1;
    QStringList only = args.mid(2);
    if (!only.isEmpty() && only[0] == QLatin1String("--zoom")) {
      bool ok = false;
      zoom = only.size() > 1 ? only[1].toInt(&ok) : 0;
      if (!ok || zoom < 1 || zoom > 8) {
        Error(QStringLiteral("--zoom takes 1 to 8"));
        return 2;
      }
      only = only.mid(2);
    }
    Language language = Language::kChinese;
    if (!only.isEmpty() && only[0] == QLatin1String("--lang")) {
      if (only.size() < 2 || (only[1] != QLatin1String("en") && only[1] != QLatin1String("zh"))) {
        Error(QStringLiteral("--lang takes zh or en"));
        return 2;
      }
      if (only[1] == QLatin1String("en")) language = Language::kEnglish;
      only = only.mid(2);
    }
    SetDrawLanguage(language);
    return WritePng(ContactSheet(Only(sets, only), zoom), args[1]) ? 0 : 1;
  }
  if (args.size() >= 4 && args[0] == QLatin1String("--out") && args[2] == QLatin1String("--set")) {
    const NamedSet* set = FindSet(sets, args[3]);
    if (set == nullptr) {
      Error(QStringLiteral("no set named %1").arg(args[3]));
      return 2;
    }
    if (!MatchesDeclared(*set, args.mid(4))) return 2;
    return DrawSet(args[1], *set);
  }
  Error(QStringLiteral(
      "usage: --out DIR --set SET KIND/NAME... | --sheet FILE [--zoom N] [--lang en] "
      "[KIND/NAME...] | --list"));
  return 2;
}

}  // namespace
}  // namespace velm::pictures

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (!velm::pictures::UiFontInstalled()) {
    velm::pictures::Error(QStringLiteral(
        "warning: font \"WenQuanYi Micro Hei\" (or \"WenQuanYi Zen Hei\") is not installed; "
        "Chinese labels will not draw correctly (scripts/setup.sh installs it)"));
  }
  return velm::pictures::Run(app.arguments().mid(1));
}
