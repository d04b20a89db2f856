/*
 * The byte-level contract between the panel simulator (the host) and every PLC driver library.
 *
 * The host owns everything: per serial link a 4096-byte send buffer, a PlcRequest and a reply
 * buffer; one BatchRequest shared by both links; three internal areas no driver touches. For
 * each new request the host fills the request record and calls the library's only export,
 * DllFun, with the link's DriverBufferGetter. The driver builds frames into the send buffer and
 * fills the frame and reply tables; after each complete reply the host calls DllFun again with
 * `operation` = REQ_CHECK_REPLY and reads `replyOk` and the data left at the start of the reply
 * buffer.
 *
 * The layouts below are the interface: plain C, fixed-width fields, little-endian, every gap
 * written out, each offset asserted. Host and drivers are built separately, so never rely on
 * a compiler's padding here and never reorder a field.
 *
 * How a new driver plugs in (see tessmar/ for a full one):
 *   1. drivers/<name>/CMakeLists.txt:  tvn_add_driver(<Name> SOURCES <name>.cpp)
 *      gives PlcDll/<Name>.so with only DllFun exported.
 *   2. In the source, fill a DriverOps (driverdispatch.h) with the builders the protocol has
 *      and its reply check / unpacking, and export
 *          TVN_DRIVER_ENTRY(kOps)
 *      which defines extern "C" DllFun: it fetches the link's pointers through the getter
 *      (into locals: a library keeps no state between calls, so both links can share it) and
 *      runs the common dispatcher.
 *   3. Helpers for frames: checksums.h (Modbus CRC-16, hex characters, byte sums),
 *      modbusframe.h (Modbus RTU frames and reply check).
 *   4. Tests: tests/drivers/<name>/CMakeLists.txt with
 *          tvn_add_driver_test(drivers_<name>_test DRIVERS <Name> SOURCES ...)
 *      DriverHost (tests/drivers/harness/driverhost.h) loads PlcDll/<Name>.so and runs the
 *      request cycle over a PtyPair (ptypair.h) or a ScriptedTransport; the export check of
 *      tests/drivers/common covers every driver added with tvn_add_driver.
 */
#ifndef TVN_PLCCONTRACT_H
#define TVN_PLCCONTRACT_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define TVN_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
extern "C" {
#else
#define TVN_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "The driver contract lays out little-endian records; this target is not little-endian."
#endif

/* Sizes the host guarantees and the drivers must stay inside. */
enum {
    TVN_SEND_BUFFER_SIZE = 4096,   /* bytes of a link's send buffer */
    TVN_REPLY_KEEP = 1024,         /* received bytes of one reply the host keeps */
    TVN_REPLY_BUFFER_SIZE = 4096,  /* bytes of a link's reply buffer */
    TVN_MAX_FRAME_OFFSET = 4090,   /* the host refuses a frame that starts later */
    TVN_MAX_FRAMES = 99,           /* frames of one request (frameOffset has 99 entries) */
    TVN_MAX_ADDRESSED_FRAMES = 20, /* frames of a request that fills frameAddress/frameWordCount */
    TVN_WRITE_DATA_SIZE = 64,      /* bytes of PlcRequest::writeData */
    TVN_FRAME_INDEX_DONE = 100     /* frameIndex of a finished request */
};

/* Operation codes of PlcRequest::operation. 10..13 are reads the host keeps for its own
 * functions; they build like REQ_READ. */
enum {
    REQ_READ = 0,
    REQ_WRITE = 1,
    REQ_CHECK_REPLY = 2,
    REQ_WRITE_WORDS = 3,
    REQ_READ_WORDS = 4,
    REQ_BATCH_WRITE = 5,
    REQ_BATCH_READ = 6,
    REQ_READ_ALARM_BITS = 10,
    REQ_READ_TREND = 11,
    REQ_READ_ALARM_WORDS = 12,
    REQ_READ_PLC_CONTROL = 13
};

/* One link's request record. Fields marked "host" are the host's bookkeeping; a driver leaves
 * them alone. */
typedef struct PlcRequest {
    uint8_t area;                 /*    0 area letter, case-sensitive */
    uint8_t station;              /*    1 PLC station number */
    uint8_t reserved2[2];         /*    2 */
    int32_t address;              /*    4 first element number */
    uint16_t count;               /*    8 number of elements, unit fixed per driver and area */
    uint8_t reserved10;           /*   10 */
    uint8_t writeReplyAwaited;    /*   11 host */
    uint8_t readReplyAwaited;     /*   12 host */
    uint8_t operation;            /*   13 REQ_* */
    uint16_t frameLength[100];    /*   14 length of frame i */
    uint16_t frameOffset[99];     /*  214 offset of frame i in the send buffer */
    uint16_t unpackMode;          /*  412 how a good reply's data is moved */
    uint8_t reserved414[2];       /*  414 */
    int32_t frameAddress[20];     /*  416 first element that frame i reads */
    uint8_t frameWordCount[20];   /*  496 words read by frame i of a batch read */
    uint16_t replyLength[100];    /*  516 [0] frames of the request, [k] expected length of reply k */
    uint16_t replyDataOffset[100];/*  716 [k] offset of the data inside reply k */
    uint16_t replyDataCount[100]; /*  916 [k] data bytes of reply k that the unpacking moves */
    uint8_t reserved1116[2];      /* 1116 */
    uint8_t busy;                 /* 1118 host: link error / busy state */
    uint8_t reserved1119;         /* 1119 */
    uint16_t pollingPosition;     /* 1120 host (programming-port drivers reset it to 0) */
    uint8_t reserved1122[2];      /* 1122 */
    uint16_t receivedLength;      /* 1124 host: bytes of the current reply so far */
    uint8_t restartReply;         /* 1126 host: the next received byte starts a new reply */
    uint8_t frameIndex;           /* 1127 driver sets 0; host counts frames sent; 100 = done */
    uint8_t replyComplete;        /* 1128 host */
    uint8_t reserved1129;         /* 1129 */
    uint16_t waitTimer;           /* 1130 host */
    uint8_t timeouts;             /* 1132 host */
    uint8_t reserved1133[3];      /* 1133 */
    double bitValue;              /* 1136 value of a bit write: 1.0 sets, 0.0 clears */
    uint8_t replyOk;              /* 1144 driver: 1 good, 0 bad after REQ_CHECK_REPLY */
    uint8_t writeData[64];        /* 1145 data of a word write, 16-bit words little-endian */
    uint8_t handshakeNeeded;      /* 1209 host */
    uint16_t linkUnpackMode;      /* 1210 unpack mode of the computer-link driver */
    uint8_t reserved1212[4];      /* 1212 */
} PlcRequest;

/* The batch transfer record shared by both links. Its numbers are big-endian byte pairs and
 * quads: read them with the helpers below. */
enum { TVN_BATCH_DATA_SIZE = 2 * 65535 }; /* room for every count the header can name */

typedef struct BatchRequest {
    uint8_t batchCount[2];   /* 0 words to transfer, big-endian */
    uint8_t batchLink;       /* 2 1 = COM1, 2 = COM2 */
    uint8_t batchArea;       /* 3 area letter */
    uint8_t batchStation;    /* 4 station number */
    uint8_t batchAddress[4]; /* 5 first element number, big-endian */
    uint8_t batchData[TVN_BATCH_DATA_SIZE]; /* 9 words to write, little-endian, word 0 first */
} BatchRequest;

/* The host's callback: each argument is the address of one of the driver's pointer variables,
 * filled in this order. The areas are the host's internal memory, which no driver reads. */
typedef void (*DriverBufferGetter)(uint8_t **sendBuffer, PlcRequest **request,
                                   uint8_t **replyBuffer, BatchRequest **batch,
                                   void **areaB, void **areaW, void **areaZ);

/* The one export of every driver library. Returns 0, which the host ignores. */
typedef int (*DriverEntry)(DriverBufferGetter getter);

static inline uint16_t tvnBatchCount(const BatchRequest *b)
{
    return (uint16_t)((b->batchCount[0] << 8) | b->batchCount[1]);
}

static inline uint32_t tvnBatchAddress(const BatchRequest *b)
{
    return ((uint32_t)b->batchAddress[0] << 24) | ((uint32_t)b->batchAddress[1] << 16)
           | ((uint32_t)b->batchAddress[2] << 8) | (uint32_t)b->batchAddress[3];
}

TVN_STATIC_ASSERT(offsetof(PlcRequest, area) == 0, "area");
TVN_STATIC_ASSERT(offsetof(PlcRequest, station) == 1, "station");
TVN_STATIC_ASSERT(offsetof(PlcRequest, address) == 4, "address");
TVN_STATIC_ASSERT(offsetof(PlcRequest, count) == 8, "count");
TVN_STATIC_ASSERT(offsetof(PlcRequest, writeReplyAwaited) == 11, "writeReplyAwaited");
TVN_STATIC_ASSERT(offsetof(PlcRequest, readReplyAwaited) == 12, "readReplyAwaited");
TVN_STATIC_ASSERT(offsetof(PlcRequest, operation) == 13, "operation");
TVN_STATIC_ASSERT(offsetof(PlcRequest, frameLength) == 14, "frameLength");
TVN_STATIC_ASSERT(offsetof(PlcRequest, frameOffset) == 214, "frameOffset");
TVN_STATIC_ASSERT(offsetof(PlcRequest, unpackMode) == 412, "unpackMode");
TVN_STATIC_ASSERT(offsetof(PlcRequest, frameAddress) == 416, "frameAddress");
TVN_STATIC_ASSERT(offsetof(PlcRequest, frameWordCount) == 496, "frameWordCount");
TVN_STATIC_ASSERT(offsetof(PlcRequest, replyLength) == 516, "replyLength");
TVN_STATIC_ASSERT(offsetof(PlcRequest, replyDataOffset) == 716, "replyDataOffset");
TVN_STATIC_ASSERT(offsetof(PlcRequest, replyDataCount) == 916, "replyDataCount");
TVN_STATIC_ASSERT(offsetof(PlcRequest, busy) == 1118, "busy");
TVN_STATIC_ASSERT(offsetof(PlcRequest, pollingPosition) == 1120, "pollingPosition");
TVN_STATIC_ASSERT(offsetof(PlcRequest, receivedLength) == 1124, "receivedLength");
TVN_STATIC_ASSERT(offsetof(PlcRequest, restartReply) == 1126, "restartReply");
TVN_STATIC_ASSERT(offsetof(PlcRequest, frameIndex) == 1127, "frameIndex");
TVN_STATIC_ASSERT(offsetof(PlcRequest, replyComplete) == 1128, "replyComplete");
TVN_STATIC_ASSERT(offsetof(PlcRequest, waitTimer) == 1130, "waitTimer");
TVN_STATIC_ASSERT(offsetof(PlcRequest, timeouts) == 1132, "timeouts");
TVN_STATIC_ASSERT(offsetof(PlcRequest, bitValue) == 1136, "bitValue");
TVN_STATIC_ASSERT(offsetof(PlcRequest, replyOk) == 1144, "replyOk");
TVN_STATIC_ASSERT(offsetof(PlcRequest, writeData) == 1145, "writeData");
TVN_STATIC_ASSERT(offsetof(PlcRequest, handshakeNeeded) == 1209, "handshakeNeeded");
TVN_STATIC_ASSERT(offsetof(PlcRequest, linkUnpackMode) == 1210, "linkUnpackMode");
TVN_STATIC_ASSERT(sizeof(PlcRequest) == 1216, "PlcRequest size");
TVN_STATIC_ASSERT(sizeof(double) == 8, "bitValue is a 64-bit double");

TVN_STATIC_ASSERT(offsetof(BatchRequest, batchCount) == 0, "batchCount");
TVN_STATIC_ASSERT(offsetof(BatchRequest, batchLink) == 2, "batchLink");
TVN_STATIC_ASSERT(offsetof(BatchRequest, batchArea) == 3, "batchArea");
TVN_STATIC_ASSERT(offsetof(BatchRequest, batchStation) == 4, "batchStation");
TVN_STATIC_ASSERT(offsetof(BatchRequest, batchAddress) == 5, "batchAddress");
TVN_STATIC_ASSERT(offsetof(BatchRequest, batchData) == 9, "batchData");

#ifdef __cplusplus
}
#endif

#endif /* TVN_PLCCONTRACT_H */
