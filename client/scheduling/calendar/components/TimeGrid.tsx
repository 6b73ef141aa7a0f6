import { memo, useState, type KeyboardEvent } from 'react';
import { useLocale } from '../../../foundation/i18n/useLocale';
import type { AppointmentStatus } from '../../shared/appointmentStatus';
import { gridHeight, hourMarks, nowLineTop, PIXELS_PER_MINUTE } from '../blockGeometry';
import { movedStart, resizeEnd } from '../dragMath';
import { useBlockDrag, type BlockDrop } from '../useBlockDrag';
import type { CalendarVisit } from '../calendarModel';
import { clockText } from '../clockText';
import { shortDayLabel } from '../dayLabels';
import type { GridColumn } from '../gridColumns';
import { slotKey, type GridColumnModel, type GridModel } from '../gridModel';
import { useGridFocus } from '../useGridFocus';
import { visitName } from '../visitName';
import { AppointmentBlock } from './AppointmentBlock';
import { BlockMenu } from './BlockMenu';

export interface TimeGridProps {
  readonly model: GridModel<CalendarVisit>;
  readonly today: string;
  /** The clinic's minute of the day now. */
  readonly nowMinute: number;
  readonly weekView: boolean;
  readonly doctorColors: ReadonlyMap<string, string | null>;
  /** Books at a slot or a block's time; absent when the user may not book. */
  readonly onBook?: (column: GridColumn, minute: number) => void;
  readonly onStatus: (visit: CalendarVisit, status: AppointmentStatus) => void;
  readonly slotMinutes: number;
  /** Whether the user may drag the visit (moving or resizing it). */
  readonly canDrag: (visit: CalendarVisit) => boolean;
  readonly onDrop: (visit: CalendarVisit, target: GridColumn, mode: BlockDrop['mode'], deltaPixels: number) => void;
}

function useColumnTitle() {
  const { t, locale } = useLocale();
  return (column: GridColumn) => {
    switch (column.kind) {
      case 'day':
        return shortDayLabel(column.day, locale);
      case 'room':
      case 'doctor':
        return column.name;
      case 'unassigned':
        return t('calendar.unassigned');
    }
  };
}

/** The day and week views: a time gutter, a column per room, doctor or day, shading, blocks, slots and the now-line. */
export const TimeGrid = memo(function TimeGrid({ model, today, nowMinute, weekView, doctorColors, onBook, onStatus, slotMinutes, canDrag, onDrop }: TimeGridProps) {
  const { t, locale, dir } = useLocale();
  const title = useColumnTitle();
  const focus = useGridFocus(
    model.columns.map((column) => column.items),
    dir,
  );
  const [menuFor, setMenuFor] = useState<string | null>(null);
  const dragging = useBlockDrag((drop) => {
    const from = model.columns.find((each) => each.column.key === drop.fromColumnKey);
    const block = from?.blocks.find((each) => each.visit.id === drop.visitId);
    const target = model.columns.find((each) => each.column.key === drop.columnKey)?.column;
    if (block && target) onDrop(block.visit, target, drop.mode, drop.deltaPixels);
  }, slotMinutes * PIXELS_PER_MINUTE);
  const { drag } = dragging;
  const height = gridHeight(model.window);
  const nowTop = nowLineTop(nowMinute, model.window);

  const bookKeys = (column: GridColumn, minute: number) => (event: KeyboardEvent) => {
    if (onBook && (event.key === 'n' || event.key === 'N') && !event.ctrlKey && !event.metaKey && !event.altKey) {
      event.preventDefault();
      onBook(column, minute);
    }
  };

  const renderColumn = ({ column, bands, blocks, slots }: GridColumnModel<CalendarVisit>) => {
    const name = title(column);
    return (
      <div
        key={column.key}
        className={`calendar-grid__column${weekView ? ' calendar-grid__column--week' : ''}${drag?.mode === 'move' && drag.columnKey === column.key ? ' calendar-grid__column--target' : ''}`}
        role="group"
        aria-label={name}
        data-column-key={column.key}
        style={{ height }}
      >
        {bands.map((band) => (
          <div
            key={`${band.kind}-${band.start}`}
            className={`calendar-band calendar-band--${band.kind}`}
            style={{ top: (band.start - model.window.start) * PIXELS_PER_MINUTE, height: (band.end - band.start) * PIXELS_PER_MINUTE }}
            aria-hidden="true"
          >
            {band.kind === 'holiday' && t('calendar.hours.holiday', { name: band.name ?? '' })}
            {band.kind === 'break' && t('calendar.band.break')}
            {band.kind === 'off' && t('calendar.band.off')}
          </div>
        ))}
        {slots.map((minute) => {
          const key = slotKey(column, minute);
          return (
            <button
              key={key}
              type="button"
              className="calendar-slot"
              data-grid-key={key}
              tabIndex={focus.current === key ? 0 : -1}
              style={{ top: (minute - model.window.start) * PIXELS_PER_MINUTE }}
              aria-label={t('calendar.slot', { column: name, time: clockText(minute, locale) })}
              onFocus={() => focus.onFocusItem(key)}
              onClick={() => onBook?.(column, minute)}
              onKeyDown={bookKeys(column, minute)}
            />
          );
        })}
        {blocks.map((block) => {
          const visitLabel = visitName(block.visit, locale, t);
          const draggable = canDrag(block.visit);
          const dragged = drag?.visitId === block.visit.id ? drag : null;
          const preview =
            dragged?.mode === 'move'
              ? { transform: `translateY(${(movedStart(block.start, block.lengthMinutes, dragged.deltaPixels, slotMinutes) - block.start) * PIXELS_PER_MINUTE}px)` }
              : dragged?.mode === 'resize'
                ? { height: ((resizeEnd(block.start, block.lengthMinutes, dragged.deltaPixels, slotMinutes) ?? block.start + block.lengthMinutes) - block.start) * PIXELS_PER_MINUTE }
                : undefined;
          return (
            <BlockMenu
              key={block.visit.id}
              visit={block.visit}
              name={visitLabel}
              open={menuFor === block.visit.id}
              onOpenChange={(open) => setMenuFor(open ? block.visit.id : null)}
              onStatus={(status) => onStatus(block.visit, status)}
            >
              <AppointmentBlock
                block={block}
                window={model.window}
                name={visitLabel}
                accent={block.visit.type?.color ?? doctorColors.get(block.visit.doctorId) ?? block.visit.doctor.color}
                data-grid-key={block.visit.id}
                data-dragging={dragged ? 'true' : undefined}
                tabIndex={focus.current === block.visit.id ? 0 : -1}
                previewStyle={preview}
                onResizeStart={draggable ? (event) => dragging.start(event, block.visit.id, column.key, 'resize') : undefined}
                onPointerDown={draggable ? (event) => dragging.start(event, block.visit.id, column.key, 'move') : undefined}
                onClick={() => {
                  if (!dragging.consumeDragClick()) setMenuFor(block.visit.id);
                }}
                onFocus={() => focus.onFocusItem(block.visit.id)}
                onKeyDown={(event) => {
                  if ((event.key === 'F10' && event.shiftKey) || event.key === 'ContextMenu') {
                    event.preventDefault();
                    setMenuFor(block.visit.id);
                    return;
                  }
                  if (event.key.startsWith('Arrow') || event.key === 'Home' || event.key === 'End') {
                    // The grid moves the focus; the menu opens only on purpose.
                    event.preventDefault();
                    return;
                  }
                  bookKeys(column, block.start)(event);
                }}
              />
            </BlockMenu>
          );
        })}
        {column.day === today && nowTop !== null && <div className="calendar-now" style={{ top: nowTop }} aria-hidden="true" />}
      </div>
    );
  };

  return (
    <div className="calendar-grid" ref={focus.grid} role="group" aria-label={t('calendar.grid')} onKeyDown={focus.onKeyDown}>
      <div className="calendar-grid__head">
        <div className="calendar-grid__corner" />
        {model.columns.map(({ column }) => (
          <div key={column.key} className={`calendar-grid__heading${weekView ? ' calendar-grid__column--week' : ''}`}>
            {title(column)}
          </div>
        ))}
      </div>
      <div className="calendar-grid__body">
        <div className="calendar-grid__gutter" style={{ height }} aria-hidden="true">
          {hourMarks(model.window).map((minute) => (
            <span key={minute} className="calendar-grid__hour" style={{ top: (minute - model.window.start) * PIXELS_PER_MINUTE }} dir="ltr">
              {clockText(minute, locale)}
            </span>
          ))}
        </div>
        {model.columns.map(renderColumn)}
      </div>
    </div>
  );
});
