#ifndef GIFFRAMES_H
#define GIFFRAMES_H

class QMovie;

namespace GifFrames {

// Makes frame `frame` the movie's current one. A GIF movie can only step forward, so an earlier
// frame reloads the file first; a frame past the last one leaves the movie where its steps
// ended and gives false.
bool jumpTo(QMovie &movie, int frame);

} // namespace GifFrames

#endif
