// Every picture the windows load: exact size, real content, transparent
// surroundings, and for button strips four frames that show the states.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

#include "controls/png_resource.h"
#include "picture_checks.h"

namespace {

using velm::picture_checks::CornersTransparent;
using velm::picture_checks::Frame;
using velm::picture_checks::kSamePicture;
using velm::picture_checks::MeanDifference;
using velm::picture_checks::OpaqueColours;

struct Expected {
  unsigned id;
  QSize size;
  int frames;  // 4 for button strips
};

const Expected kPictures[] = {
    {170, {150, 101}, 1},  // the unit
    {241, {27, 28}, 1},    // red lamp
    {242, {28, 28}, 1},    // green lamp
    {243, {600, 90}, 4},   // preset strips
    {244, {600, 90}, 4},
    {245, {600, 90}, 4},
    {246, {600, 90}, 4},
    {247, {600, 90}, 4},
    // Setup wizard, first pages.
    {179, {393, 300}, 1},  // DX7 settings table
    {180, {448, 300}, 1},  // 8FG settings table
    {182, {800, 427}, 1},  // wiring, conventional receiver
    {261, {686, 300}, 1},  // wiring, S.BUS receiver
    {260, {552, 300}, 1},  // wiring, satellite receivers
    {186, {161, 179}, 1},  // transmitter sticks
    {187, {792, 133}, 4},  // mounting strips
    {188, {792, 133}, 4},
    {189, {792, 133}, 4},
    {231, {1816, 35}, 4},  // servo-type strips
    {232, {1816, 35}, 4},
    {233, {1816, 35}, 4},
    {234, {1816, 35}, 4},
    {235, {1816, 35}, 4},
    {236, {1816, 35}, 4},
    {239, {869, 67}, 1},  // servo-type warning
    // Setup wizard, later pages, and the airframe dialog.
    {191, {532, 133}, 4},  // swash plate type strips
    {192, {532, 133}, 4},
    {193, {532, 133}, 4},
    {194, {532, 133}, 4},
    {195, {532, 133}, 4},
    {196, {72, 114}, 1},   // nose direction
    {198, {151, 145}, 1},  // swash plate types with their servos
    {199, {151, 145}, 1},
    {200, {151, 145}, 1},
    {201, {151, 145}, 1},
    {202, {151, 145}, 1},
    {203, {75, 113}, 1},   // servo
    {214, {357, 200}, 1},  // swash limit, elevator
    {250, {324, 200}, 1},  // swash limit, aileron
    {217, {300, 385}, 1},  // collective, measuring
    {218, {300, 385}, 1},  // collective, zero pitch
    {220, {427, 200}, 1},  // roll correction
    {221, {186, 200}, 1},  // yaw correction
    {222, {459, 240}, 1},  // pitch correction
    {224, {392, 248}, 1},  // tail servo and pushrod
    {225, {113, 75}, 1},   // tail blade pitch
    {229, {250, 390}, 1},  // pirouette check
    {240, {869, 67}, 1},   // 40-second reminder
    {256, {200, 167}, 1},  // aeroplane outputs
    {257, {215, 200}, 1},  // delta outputs
    {258, {202, 200}, 1},  // X quad outputs
    {259, {187, 200}, 1},  // plus quad outputs
    {263, {792, 133}, 4},  // other airframes strip
};

// Mean brightness and mean red-over-blue of the mostly opaque pixels.
struct Tone {
  double brightness = 0;
  double redness = 0;
};

Tone MeanTone(const QImage& frame) {
  Tone t;
  int n = 0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const QRgb p = frame.pixel(x, y);
      if (qAlpha(p) < 128) continue;
      t.brightness += (qRed(p) + qGreen(p) + qBlue(p)) / 3.0;
      t.redness += qRed(p) - qBlue(p);
      ++n;
    }
  }
  if (n > 0) {
    t.brightness /= n;
    t.redness /= n;
  }
  return t;
}

// First column and first row holding any visible pixel.
QPoint FirstInk(const QImage& frame) {
  QPoint first(frame.width(), frame.height());
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      if (qAlpha(frame.pixel(x, y)) == 0) continue;
      first.setX(std::min(first.x(), x));
      first.setY(std::min(first.y(), y));
    }
  }
  return first;
}

TEST(Pictures, EachHasItsExactSizeAndIsDrawnOnTransparency) {
  for (const Expected& e : kPictures) {
    SCOPED_TRACE(testing::Message() << "picture " << e.id);
    const QImage image = velm::LoadPngResource(e.id, "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), e.size);
    for (int f = 0; f < e.frames; ++f) {
      const QImage frame = Frame(image, f, e.frames);
      EXPECT_GT(OpaqueColours(frame, 2), 1) << "frame " << f;
      EXPECT_TRUE(CornersTransparent(frame)) << "frame " << f;
    }
  }
}

TEST(Pictures, StripFramesShowNormalHoverPressedAndSelected) {
  for (const Expected& e : kPictures) {
    if (e.frames != 4) continue;
    SCOPED_TRACE(testing::Message() << "strip " << e.id);
    const QImage image = velm::LoadPngResource(e.id, "PNG");
    ASSERT_EQ(image.size(), e.size);
    std::vector<QImage> frames;
    for (int f = 0; f < 4; ++f) frames.push_back(Frame(image, f, 4));
    for (int a = 0; a < 4; ++a) {
      for (int b = a + 1; b < 4; ++b) EXPECT_NE(frames[a], frames[b]) << a << " vs " << b;
    }

    const Tone normal = MeanTone(frames[0]);
    EXPECT_GT(MeanTone(frames[1]).brightness, normal.brightness + 10) << "hover is lighter";
    EXPECT_LT(MeanTone(frames[2]).brightness, normal.brightness - 10) << "pressed is darker";
    EXPECT_GT(MeanTone(frames[3]).redness, normal.redness + 60) << "selected is red";
    EXPECT_GT(MeanTone(frames[3]).redness, 30) << "selected is red";

    EXPECT_EQ(FirstInk(frames[2]), FirstInk(frames[0]) + QPoint(1, 1)) << "pressed moves 1,1";
    EXPECT_EQ(FirstInk(frames[1]), FirstInk(frames[0]));
  }
}

// On a high-density screen each picture comes drawn at twice the pixels: the
// same picture (halved, it matches the ordinary one block by block, frames
// of strips included), not an enlargement of it, at the same logical size.
TEST(Pictures, HighDensityOnesAreTheSamePicturesAtTwiceThePixels) {
  for (const Expected& e : kPictures) {
    SCOPED_TRACE(testing::Message() << "picture " << e.id);
    const QImage plain = velm::LoadPngResource(e.id, "PNG", 1.0);
    const QImage sharp = velm::LoadPngResource(e.id, "PNG", 2.0);
    ASSERT_EQ(plain.size(), e.size);
    EXPECT_EQ(plain.devicePixelRatio(), 1.0);
    ASSERT_EQ(sharp.size(), e.size * 2);
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(e.size));

    QImage halved = sharp.scaled(e.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    halved.setDevicePixelRatio(1.0);
    for (int f = 0; f < e.frames; ++f) {
      const double d = MeanDifference(Frame(halved, f, e.frames), Frame(plain, f, e.frames));
      EXPECT_LT(d, kSamePicture) << "frame " << f;
    }
    EXPECT_NE(sharp.convertToFormat(QImage::Format_ARGB32),
              plain.scaled(e.size * 2).convertToFormat(QImage::Format_ARGB32));
  }
  // The measure tells apart what such faults give: another frame of the
  // strip, another warning of the same size.
  const auto load = [](unsigned id) { return velm::LoadPngResource(id, "PNG", 1.0); };
  EXPECT_GT(MeanDifference(Frame(load(243), 0, 4), Frame(load(243), 1, 4)), kSamePicture);
  EXPECT_GT(MeanDifference(load(239), load(240)), kSamePicture);
  // Icons and the monitor's bitmaps keep their own pixels.
  EXPECT_EQ(velm::LoadPngResource(157, "ICON", 2.0).size(), QSize(32, 32));
  EXPECT_EQ(velm::LoadPngResource(183, "BITMAP", 2.0).size(), QSize(17, 161));
}

// A picture drawn twice under two numbers means one of them shows the wrong thing.
TEST(Pictures, NoTwoAreTheSame) {
  std::vector<QImage> images;
  for (const Expected& e : kPictures) images.push_back(velm::LoadPngResource(e.id, "PNG"));
  for (size_t a = 0; a < images.size(); ++a) {
    for (size_t b = a + 1; b < images.size(); ++b) {
      EXPECT_NE(images[a], images[b]) << kPictures[a].id << " vs " << kPictures[b].id;
    }
  }
}

// The stick monitor's scales: opaque white inside a one-pixel black frame,
// with one black line through the middle (row 80 across the vertical scale,
// column 80 down the horizontal one), and nothing else.
TEST(Pictures, MonitorScalesAreAFrameWithACentreLine) {
  struct Scale {
    unsigned id;
    QSize size;
    bool vertical;
  };
  const Scale scales[] = {{183, {17, 161}, true}, {184, {161, 17}, false}};
  for (const Scale& s : scales) {
    SCOPED_TRACE(testing::Message() << "bitmap " << s.id);
    const QImage image =
        velm::LoadPngResource(s.id, "BITMAP").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), s.size);
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const bool frame = x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
        const bool centre = s.vertical ? y == 80 : x == 80;
        const QRgb want = frame || centre ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        if (image.pixel(x, y) != want) {
          if (++wrong <= 5)
            ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << image.pixel(x, y);
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(Pictures, WindowIconsAtBothSizes) {
  struct Icon {
    const char* name;
    int pixels;
  };
  const Icon icons[] = {{"157", 32}, {"157_48", 48}, {"128", 32}, {"128_48", 48}};
  for (const Icon& icon : icons) {
    SCOPED_TRACE(icon.name);
    const QImage image(QStringLiteral(":/ICON/%1.png").arg(QLatin1String(icon.name)));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(icon.pixels, icon.pixels));
    EXPECT_GT(OpaqueColours(image, 2), 1);
    EXPECT_TRUE(CornersTransparent(image));
  }
  // The numbered icons load the same way as the pictures.
  EXPECT_EQ(velm::LoadPngResource(157, "ICON").size(), QSize(32, 32));
  EXPECT_EQ(velm::LoadPngResource(128, "ICON").size(), QSize(32, 32));
}

// The wizard's stepping buttons' chevrons: 16 x 16, green on transparency,
// one or two of them pointing the named way. Each is turned so that it should
// point down; then a column through the middle crosses the bright core of
// every chevron once, and the point lies lower than the arms beside it.
TEST(Pictures, ChevronIconsPointTheirWay) {
  enum class Way { kUp, kDown, kLeft, kRight };
  struct Chevron {
    unsigned id;
    Way way;
    int count;
  };
  const Chevron chevrons[] = {{205, Way::kDown, 1},  {206, Way::kUp, 1},   {207, Way::kDown, 2},
                              {208, Way::kLeft, 1},  {209, Way::kLeft, 2}, {210, Way::kRight, 1},
                              {211, Way::kRight, 2}, {212, Way::kUp, 2}};
  auto bright = [](QRgb p) {
    return qAlpha(p) > 200 && qGreen(p) > 150 && qGreen(p) > qRed(p) + 80 &&
           qGreen(p) > qBlue(p) + 80;
  };
  // Runs of bright pixels down column x, and their mean height.
  auto column = [&](const QImage& image, int x, double* mean_y) {
    int runs = 0;
    int n = 0;
    double sum = 0;
    bool in_run = false;
    for (int y = 0; y < image.height(); ++y) {
      const bool on = bright(image.pixel(x, y));
      if (on && !in_run) ++runs;
      if (on) {
        sum += y;
        ++n;
      }
      in_run = on;
    }
    *mean_y = n > 0 ? sum / n : -1;
    return runs;
  };
  for (const Chevron& c : chevrons) {
    SCOPED_TRACE(testing::Message() << "icon " << c.id);
    const QImage icon = velm::LoadPngResource(c.id, "ICON");
    ASSERT_EQ(icon.size(), QSize(16, 16));
    EXPECT_TRUE(CornersTransparent(icon));

    const qreal turn = c.way == Way::kUp      ? 180
                       : c.way == Way::kLeft  ? -90
                       : c.way == Way::kRight ? 90
                                              : 0;
    const QImage down =
        icon.transformed(QTransform().rotate(turn)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(down.size(), QSize(16, 16));
    double middle = 0;
    double left = 0;
    double right = 0;
    EXPECT_EQ(column(down, 8, &middle), c.count) << "chevrons across the middle";
    column(down, 3, &left);
    column(down, 12, &right);
    ASSERT_GE(left, 0);
    ASSERT_GE(right, 0);
    EXPECT_GT(middle, left + 2) << "the point is below the left arm";
    EXPECT_GT(middle, right + 2) << "the point is below the right arm";
  }
}

}  // namespace
