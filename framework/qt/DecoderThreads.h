#pragma once
// How many threads the video decoders of this process decode with.
//
// A frame-threaded decoder holds back one frame per thread before its first picture comes out,
// and opening it builds a decoding context for each thread: with a thread per core, a movie's
// first frame waited some 30 ms for the decoder alone. One thread decodes pictures of that size
// several times faster than they play, so pictures up to 1280 x 720 get one. Larger ones get
// one per core, four at most: each thread holds a frame of its own.

namespace fw::qt {

// The decoding threads for a picture of width x height: 1 up to 1280 x 720, else one per core
// and four at most; 0 (the decoder's own choice) for a size not known.
int DecoderThreadsFor(int width, int height);

// From now on every video decoder GStreamer builds in this process, in any pipeline, decodes
// with DecoderThreadsFor its picture size. Initialises GStreamer if need be; later calls do
// nothing. Thread-safe.
void LimitVideoDecoderThreads();

}  // namespace fw::qt
