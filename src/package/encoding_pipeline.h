// Entries deflated and encrypted side by side by worker threads and taken one after the other in
// their order, with a bounded amount of encoded data waiting to be taken.
#pragma once

#include "package/encrypted_archive.h"
#include "package/entry_encoding.h"

#include <QByteArray>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace kd {

class EncodingPipeline {
public:
    // Starts encoding the files in the order in which they will be taken.
    EncodingPipeline(const QStringList& sourcePaths, const QByteArray& password, int workerCount);
    // Stops the workers; what was not taken is dropped.
    ~EncodingPipeline();
    EncodingPipeline(const EncodingPipeline&) = delete;
    EncodingPipeline& operator=(const EncodingPipeline&) = delete;

    // Waits for the facts of the entry that is being taken or is next. Throws its ArchiveError.
    EncodedEntryFacts Facts(qsizetype index);

    // The next piece of that entry, empty after its last one, after which the following entry is
    // the one to take. Throws the entry's ArchiveError.
    QByteArray TakePiece(qsizetype index);

private:
    struct Slot {
        // Everything but the worker's wake-up, for the next entry in this slot.
        void Clear();

        std::optional<EncodedEntryFacts> Facts;
        std::deque<QByteArray> Pieces;
        qint64 WaitingBytes = 0;
        bool Finished = false;
        std::optional<ArchiveError> Failure;
        bool Blocked = false;          // its worker waits for room
        std::condition_variable Room;  // and is woken here, alone
    };
    struct Stopped {};

    void Work();
    void Encode(qsizetype index);
    // Changes the entry's slot and wakes the taker when it waits for that entry.
    void Update(qsizetype index, const std::function<void(Slot&)>& change);
    // Waits for room, then adds the piece (empty: none) and, when last, the end of the entry.
    void Push(qsizetype index, QByteArray piece, bool last);
    bool HasRoom(qsizetype index, qint64 size);
    // After room was freed: wakes the worker of the current entry or of the first entry after it
    // that can go on now.
    void WakeOneWithRoom();
    Slot& SlotOf(qsizetype index) { return slots_[static_cast<size_t>(index) % slots_.size()]; }

    const QStringList sourcePaths_;
    const QByteArray password_;
    std::mutex mutex_;
    std::condition_variable slotFreed_;  // idle workers wait for an entry to take up
    std::condition_variable pushed_;     // the taker waits for facts or pieces
    // One slot per entry that may be under way: the entry being taken and those after it.
    std::vector<Slot> slots_;
    qsizetype next_ = 0;     // the next entry for a worker
    qsizetype current_ = 0;  // the entry being taken
    qint64 waitingBytes_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> workers_;
};

}  // namespace kd
