import * as Menu from '@radix-ui/react-dropdown-menu';
import { useRef, type KeyboardEvent } from 'react';
import { useLocale } from '../../../foundation/i18n/useLocale';
import type { RecordTabId, TabStrip } from '../recordTabs';

export interface RecordTabStripProps {
  readonly strip: TabStrip;
  readonly panelId: string;
  readonly onOpen: (tab: RecordTabId) => void;
}

/** The record's tabs: arrow keys move between them, the rest sit in "More". */
export function RecordTabStrip({ strip, panelId, onOpen }: RecordTabStripProps) {
  const { t, dir } = useLocale();
  const list = useRef<HTMLDivElement>(null);
  const label = (id: RecordTabId) => t(`patientProfile.tabs.${id}`);

  const move = (event: KeyboardEvent<HTMLButtonElement>, index: number) => {
    const forward = dir === 'rtl' ? 'ArrowLeft' : 'ArrowRight';
    const backward = dir === 'rtl' ? 'ArrowRight' : 'ArrowLeft';
    const last = strip.shown.length - 1;
    const next =
      event.key === forward ? (index === last ? 0 : index + 1)
      : event.key === backward ? (index === 0 ? last : index - 1)
      : event.key === 'Home' ? 0
      : event.key === 'End' ? last
      : null;
    if (next === null) return;
    event.preventDefault();
    list.current?.querySelectorAll<HTMLButtonElement>('[role="tab"]')[next]?.focus();
    onOpen(strip.shown[next]!);
  };

  return (
    <div className="record-tabs">
      <div ref={list} role="tablist" aria-label={t('patientProfile.tabs.label')} className="record-tabs__list">
        {strip.shown.map((id, index) => (
          <button
            key={id}
            type="button"
            role="tab"
            id={`record-tab-${id}`}
            aria-selected={id === strip.active}
            aria-controls={panelId}
            tabIndex={id === strip.active ? 0 : -1}
            className="record-tabs__tab"
            onClick={() => onOpen(id)}
            onKeyDown={(event) => move(event, index)}
          >
            {label(id)}
          </button>
        ))}
      </div>
      {strip.more.length > 0 && (
        <Menu.Root dir={dir}>
          <Menu.Trigger className="record-tabs__more button button--quiet">{t('patientProfile.tabs.more')}</Menu.Trigger>
          <Menu.Portal>
            <Menu.Content className="menu record-tabs__menu" align="end" sideOffset={6} collisionPadding={8}>
              {strip.more.map((id) => (
                <Menu.Item key={id} className="menu__item" onSelect={() => onOpen(id)}>
                  {label(id)}
                </Menu.Item>
              ))}
            </Menu.Content>
          </Menu.Portal>
        </Menu.Root>
      )}
    </div>
  );
}
