#include "gifframes.h"

#include <QMovie>

bool GifFrames::jumpTo(QMovie &movie, int frame)
{
    if (frame < 0)
        return false;
    if (movie.currentFrameNumber() > frame)
        movie.setFileName(movie.fileName());
    if (movie.currentFrameNumber() < 0 && !movie.jumpToFrame(0))
        return false;
    // After the last frame a looping GIF starts again at 0: stop at the first step that does not
    // move forward.
    while (movie.currentFrameNumber() < frame) {
        const int before = movie.currentFrameNumber();
        if (!movie.jumpToNextFrame() || movie.currentFrameNumber() <= before)
            break;
    }
    return movie.currentFrameNumber() == frame;
}
