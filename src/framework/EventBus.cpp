/*
 * Keeps the listeners of each event id and calls them with the event's payload. AddListener makes
 * an id's list on demand, while removing and firing only look it up and do nothing for an unknown
 * id. A list leaves vacated places open for reuse, so the other listeners keep their positions.
 */
#include "framework/EventBus.h"

#include "framework/Assert.h"

namespace tuvo {

void EventListenerList::Add(const OnEvent& listener) {
    for (std::size_t place = 0; place < m_places.size(); ++place) {
        // Places of vanished owners are freed before the search for a duplicate, so the newcomer
        // can take one of them at once.
        if (m_places[place] && m_places[place]->Id().OwnerGone()) Free(place);
    }
    if (CollectionUtils::Contains(m_places, listener)) return;
    if (m_freed.empty()) {
        m_places.emplace_back(listener);
        return;
    }
    m_places[m_freed.back()] = listener;
    m_freed.pop_back();
}

void EventListenerList::Remove(const OnEvent& listener) {
    const auto found = std::find(m_places.begin(), m_places.end(), listener);
    if (found != m_places.end()) Free(found - m_places.begin());
}

// The place must be occupied: one freed twice would be subtracted twice by Count and handed to two
// newcomers.
void EventListenerList::Free(std::size_t place) {
    m_places[place].reset();
    m_freed.push_back(place);
}

std::vector<OnEvent> EventListenerList::GetAllListeners() const {
    std::vector<OnEvent> listeners;
    for (const std::optional<OnEvent>& place : m_places) {
        if (place) listeners.push_back(*place);
    }
    return listeners;
}

// A listener whose owner is gone is not null: a behaviour may still unsubscribe while it is being destroyed.
void EventBus::AddListener(int eventId, const OnEvent& listener) {
    Assert::NotNull(listener != OnEvent(), "listener");
    m_listenerMap[eventId].Add(listener);
}

void EventBus::RemoveListener(int eventId, const OnEvent& listener) {
    Assert::NotNull(listener != OnEvent(), "listener");
    const auto found = m_listenerMap.find(eventId);
    if (found != m_listenerMap.end()) found->second.Remove(listener);
}

void EventBus::FireEvent(int eventId, const Value& eventData) const {
    const auto found = m_listenerMap.find(eventId);
    if (found == m_listenerMap.end()) return;
    // The loop runs over a copy, so listeners may subscribe or unsubscribe while being called.
    for (const OnEvent& listener : found->second.GetAllListeners()) listener(eventData);
}

std::size_t EventBus::ListenerCount() const {
    std::size_t count = 0;
    for (const auto& [id, listeners] : m_listenerMap) count += listeners.Count();
    return count;
}

}  // namespace tuvo
