/*
 * Worker threads take up the next file index, encode that file and queue its pieces in a ring of
 * slots, from which one taker draws the entries in index order. One mutex guards the slots, the
 * counters and the stop flag. The ring limits how many entries are under way, the byte budgets how
 * much encoded data waits. For each entry the taker calls TakePiece until it gets an empty piece,
 * which frees the slot for a later entry.
 */
#include "package/encoding_pipeline.h"

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Encoded data of the entries after the current one; beyond it their workers wait.
constexpr qint64 kWaitingBudget = 16 * 1024 * 1024;
// The current entry's pieces are taken as they come; a few keep the writer busy.
constexpr qint64 kCurrentBudget = 4 * kEncodedPieceSize;
constexpr int kSlotsPerWorker = 16;

}  // namespace

EncodingPipeline::EncodingPipeline(const QStringList& sourcePaths, const QByteArray& password,
                                   int workerCount)
    : sourcePaths_(sourcePaths),
      password_(password),
      slots_(static_cast<size_t>(std::max(1, workerCount) * kSlotsPerWorker)) {
    for (int i = 0; i < std::max(1, workerCount); ++i)
        workers_.emplace_back([this] { Work(); });
}

EncodingPipeline::~EncodingPipeline() {
    {
        // Set under the mutex, so that a worker between testing its condition and falling asleep
        // cannot miss the notification.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    slotFreed_.notify_all();
    for (Slot& slot : slots_)
        slot.Room.notify_all();
    workers_.clear();
}

void EncodingPipeline::Slot::Clear() {
    Facts.reset();
    Pieces.clear();
    WaitingBytes = 0;
    Finished = false;
    Failure.reset();
    Blocked = false;
}

void EncodingPipeline::Work() {
    for (;;) {
        qsizetype index = 0;
        {
            std::unique_lock lock(mutex_);
            // A slot is reused only once its former entry has been taken: with 64 slots, entry 64
            // shares slot 0 with entry 0 and has to wait until current_ is 1.
            slotFreed_.wait(lock, [this] {
                return stopping_ || next_ >= sourcePaths_.size() ||
                       next_ < current_ + static_cast<qsizetype>(slots_.size());
            });
            if (stopping_ || next_ >= sourcePaths_.size())
                return;
            index = next_++;
        }
        try {
            Encode(index);
        } catch (const Stopped&) {
            return;
        }
    }
}

// The last piece goes together with the end of the entry: a small file then costs the taker a
// single wake-up.
void EncodingPipeline::Encode(qsizetype index) {
    try {
        EntryEncoder encoder(sourcePaths_[index], password_);
        Update(index, [&encoder](Slot& slot) { slot.Facts = encoder.Facts(); });
        std::optional<QByteArray> held;
        encoder.Encode([this, index, &held](QByteArray piece) {
            // One piece is held back until the next shows that it is not the last: of A, B and C,
            // A is pushed when B arrives, B when C arrives, and C by the final Push.
            if (held)
                Push(index, std::move(*held), false);
            held = std::move(piece);
        });
        Push(index, held ? std::move(*held) : QByteArray(), true);
    } catch (const ArchiveError& error) {
        // Kept in the slot for the taker to rethrow, since an exception leaving the thread
        // function would end the program.
        Update(index, [&error](Slot& slot) { slot.Failure = error; });
    } catch (const std::bad_alloc& error) {
        Update(index, [&](Slot& slot) {
            slot.Failure =
                ArchiveError(sourcePaths_[index] + u": "_s + QString::fromLatin1(error.what()));
        });
    }
}

void EncodingPipeline::Update(qsizetype index, const std::function<void(Slot&)>& change) {
    bool current = false;
    {
        const std::lock_guard lock(mutex_);
        change(SlotOf(index));
        current = index == current_;
    }
    // The taker waits for nothing but the current entry.
    if (current)
        pushed_.notify_one();
}

bool EncodingPipeline::HasRoom(qsizetype index, qint64 size) {
    // The current entry ignores the shared budget; otherwise later entries could fill it while the
    // taker waits for a worker that may not push.
    return index == current_ ? SlotOf(index).WaitingBytes < kCurrentBudget
                             : waitingBytes_ + size <= kWaitingBudget;
}

void EncodingPipeline::Push(qsizetype index, QByteArray piece, bool last) {
    std::unique_lock lock(mutex_);
    Slot& slot = SlotOf(index);
    slot.Blocked = true;
    slot.Room.wait(lock, [&] { return stopping_ || HasRoom(index, piece.size()); });
    slot.Blocked = false;
    if (stopping_)
        throw Stopped();
    slot.WaitingBytes += piece.size();
    waitingBytes_ += piece.size();
    if (!piece.isEmpty())
        slot.Pieces.push_back(std::move(piece));
    slot.Finished = last;
    const bool current = index == current_;
    lock.unlock();
    if (current)
        pushed_.notify_one();
}

void EncodingPipeline::WakeOneWithRoom() {
    for (qsizetype index = current_; index < next_; ++index) {
        Slot& slot = SlotOf(index);
        if (slot.Blocked && HasRoom(index, kEncodedPieceSize)) {
            slot.Room.notify_one();
            return;
        }
    }
}

EncodedEntryFacts EncodingPipeline::Facts(qsizetype index) {
    std::unique_lock lock(mutex_);
    Slot& slot = SlotOf(index);
    // Workers notify only for the current entry, so index must be current_, or the wake-up may
    // never come.
    pushed_.wait(lock, [&] { return slot.Facts || slot.Failure; });
    if (slot.Failure)
        throw *slot.Failure;
    return *slot.Facts;
}

QByteArray EncodingPipeline::TakePiece(qsizetype index) {
    std::unique_lock lock(mutex_);
    Slot& slot = SlotOf(index);
    pushed_.wait(lock, [&] { return slot.Failure || !slot.Pieces.empty() || slot.Finished; });
    // A failure wins over pieces still queued.
    if (slot.Failure)
        throw *slot.Failure;
    QByteArray piece;
    bool wakeIdle = false;
    if (!slot.Pieces.empty()) {
        piece = std::move(slot.Pieces.front());
        slot.Pieces.pop_front();
        slot.WaitingBytes -= piece.size();
        waitingBytes_ -= piece.size();
    } else {
        slot.Clear();
        current_ = index + 1;
        // Idle workers wait for a full ring of slots, which empties one entry at a time: waking
        // them once half of it is free saves the writer a wake-up for every small entry.
        wakeIdle = next_ - current_ == static_cast<qsizetype>(slots_.size()) / 2;
    }
    // Needed after current_ has moved as well: the new current entry now falls under its own
    // budget and may go on although no bytes were freed.
    WakeOneWithRoom();
    lock.unlock();
    if (wakeIdle)
        slotFreed_.notify_all();
    return piece;
}

}  // namespace kd
