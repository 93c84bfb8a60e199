/*
 * Checks how platform::loadPicture finds a picture by name and how it reports failure. Both tests
 * create their ProgramFolder before loading, so that bare names resolve to the files written
 * there.
 */
#include "platform/errors.h"
#include "platform/ui/pictures.h"
#include "support/program_folder.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Turns a raised RuntimeError into its number; 0 means the load succeeded, so an unexpected
// success fails the comparison.
int errorOf(const QString& name) {
    try {
        platform::loadPicture(name);
    } catch (const platform::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

TEST(Pictures, LoadByNameWithoutRegardToCase) {
    ProgramFolder folder;
    QImage image(12, 7, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    // The picture's content decides its format, not the name.
    folder.write("velImgA1.gif", bytes);

    const QPixmap picture = platform::loadPicture("VELIMGA1.GIF");
    EXPECT_EQ(picture.size(), QSize(12, 7));
}

TEST(Pictures, MissingAndBrokenFilesRaise) {
    ProgramFolder folder;
    folder.write("rotto.gif", "GIF89a this is no picture");
    folder.write("vuoto.gif", "");
    EXPECT_EQ(errorOf("manca.gif"), platform::kFileNotFound);
    EXPECT_EQ(errorOf("rotto.gif"), platform::kInvalidPicture);
    EXPECT_EQ(errorOf("vuoto.gif"), platform::kInvalidPicture);
    // rotto.gif exists, yet the path in front of it gives a name error, not the invalid picture
    // that the bare name gives.
    EXPECT_EQ(errorOf("../rotto.gif"), platform::kBadFileNameOrNumber);
}

} // namespace
