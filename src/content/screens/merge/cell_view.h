#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/events/composite_disposable.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class RectTransform;
namespace Controllers::Merge {
class Cell;
class IMergeManager;
}  // namespace Controllers::Merge
namespace Data::Items {
class IMergeItemConfig;
}
namespace Game::Audio {
class AudioTrack;
class IAudioManager;
}  // namespace Game::Audio
namespace Velmora::Inventory {
class IInventoryManager;
template <class TConfig>
class InventoryItem;
}  // namespace Velmora::Inventory
namespace Velmora::SaveProgress {
class IProgressManager;
}

namespace GameUI::Merge {

class MergeItemView;
class MergeWindow;

/// The view of one board cell: it shows the cell's item through its item view, follows the cell's notifications and
/// hands drags and drops to the rules service. Field and equipment cells differ only in their looks.
class CellView : public Component {
public:
    using ItemPtr = std::shared_ptr<Velmora::Inventory::InventoryItem<void>>;

    Event<> OnInitCompeted;
    Event<CellView&> OnSettingSlot;
    /// The cell went from locked to open.
    Event<> OnUnlockCell;

    Ref<MergeItemView> itemView;
    Game::Audio::AudioTrack* moveItemSound = nullptr;

    virtual bool IsInventoryCell() const { return false; }
    /// Called once by the window for the view of its cell.
    virtual void Init(MergeWindow& mergeWindow, Controllers::Merge::Cell& targetCell);
    virtual void SettingSlot(const Data::Items::IMergeItemConfig* mergeItem, bool isInitialization);
    virtual void UpdateView(const ItemPtr& item) { UpdateView(item, false); }
    /// The item arrives: it grows into the cell.
    virtual void CreateItem(const ItemPtr& item);
    virtual void UpdateView(const ItemPtr& item, bool isInitialization);
    virtual void OnBeginDrag();
    /// `saleVector` is the finger's screen point that the sale zone tests.
    virtual void OnDrag(Vec2 vector, Vec2 saleVector);
    virtual void OnEndDrag();
    virtual void SetVisualDefault() = 0;
    virtual void SetVisualSelect() = 0;
    virtual void SetVisualTargetMerge() = 0;
    virtual bool CanMerge(CellView& fromCell);
    virtual bool TryMerge(CellView& fromCell);
    virtual bool CanSwap(CellView& fromCell);
    virtual bool TrySwap(CellView& fromCell);
    /// Stores the lock in the cell and has the save write it.
    virtual void LockedCell(bool isLocked);
    /// A blocked cell cannot be dragged from and refuses swaps (for the tutorial).
    virtual void SetBlockedCell(bool isBlocked) { _isBlocked = isBlocked; }
    /// Two small squeezes of the item, 0.8 s in all.
    virtual void StartHintAnimation();
    virtual void StopHintAnimation();

    bool IsBlocked() const { return _isBlocked; }
    bool IsInitCompleted() const { return _isInitCompleted; }
    int IndexSlot() const;
    bool IsLocked() const;
    bool HasItem() const { return _currentMergeItem != nullptr; }
    const Data::Items::IMergeItemConfig* CurrentMergeItem() const { return _currentMergeItem; }
    /// The merge id of the item shown before the last change; none when the cell was empty.
    const std::optional<std::string>& PreviousItemId() const { return _previousItemId; }
    Ref<MergeItemView> ItemView() const { return itemView; }
    /// Null before `Init`.
    Controllers::Merge::Cell* Cell() const { return _cell; }
    Ref<MergeWindow> Window() const { return _mergeWindow; }

    void Inject(Injector& inject) override;
    void OnDestroy() override;

protected:
    void PlayOnce(Game::Audio::AudioTrack* track);

    Controllers::Merge::IMergeManager* _mergeManager = nullptr;
    Velmora::Inventory::IInventoryManager* _inventoryManager = nullptr;
    Velmora::SaveProgress::IProgressManager* _progressManager = nullptr;
    Game::Audio::IAudioManager* _audioManager = nullptr;
    Ref<MergeWindow> _mergeWindow;
    const Data::Items::IMergeItemConfig* _currentMergeItem = nullptr;

private:
    // The board's, which lives for the whole run.
    Controllers::Merge::Cell* _cell = nullptr;
    Velmora::DisposableActions::CompositeDisposable _cellSubscriptions;
    std::optional<std::string> _previousItemId;
    bool _isBlocked = false;
    bool _isInitCompleted = false;
    Tween _hintAnimation, _createAnimation;
};

}  // namespace GameUI::Merge
