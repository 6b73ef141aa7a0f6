import { forwardRef, type ComponentPropsWithoutRef, type CSSProperties, type PointerEvent } from 'react';
import { useLocale } from '../../../foundation/i18n/useLocale';
import { useShell } from '../../../foundation/shell/context/useShell';
import { blockBox } from '../blockGeometry';
import type { CalendarVisit } from '../calendarModel';
import type { GridBlock } from '../gridModel';
import type { TimeWindow } from '../visibleWindow';

export interface AppointmentBlockProps extends ComponentPropsWithoutRef<'button'> {
  readonly block: GridBlock<CalendarVisit>;
  readonly window: TimeWindow;
  readonly name: string;
  readonly accent: string | null;
  /** Where a drag in progress shows the block. */
  readonly previewStyle?: CSSProperties;
  /** Starts a resize from the bottom edge, for a block the user may resize. */
  readonly onResizeStart?: (event: PointerEvent) => void;
}

/** One visit in its column: its place and lane, its status colour, and as many lines as its length has room for. */
export const AppointmentBlock = forwardRef<HTMLButtonElement, AppointmentBlockProps>(function AppointmentBlock(
  { block, window, name, accent, style, previewStyle, onResizeStart, ...button },
  ref,
) {
  const { t } = useLocale();
  const { formatters } = useShell();
  const { visit, density, lane } = block;
  const box = blockBox(block.start, block.end, window);
  const start = formatters.time(visit.startsAt);
  const range = `${start}–${formatters.time(visit.endsAt)}`;
  const marks = [visit.isUrgent && t('calendar.block.urgent'), visit.isOnline && t('calendar.block.online'), visit.alertNote && t('calendar.block.alert')].filter(
    (mark): mark is string => typeof mark === 'string',
  );
  return (
    <button
      ref={ref}
      type="button"
      className={`calendar-block calendar-block--${visit.status.toLowerCase()} calendar-block--lines-${density}`}
      style={{
        ...style,
        top: box.top,
        height: box.height,
        insetInlineStart: `${(lane.offset / lane.columns) * 100}%`,
        width: `${(lane.span / lane.columns) * 100}%`,
        ...(accent ? { borderInlineStartColor: accent } : {}),
        ...previewStyle,
      }}
      aria-label={[name, range, t(`appointments.status.${visit.status}`), ...marks].join(', ')}
      {...button}
    >
      <span className="calendar-block__name">
        {name}
        {density === 1 && <span className="calendar-block__time" dir="ltr">{` ${start}`}</span>}
      </span>
      {density > 1 && (
        <span className="calendar-block__line">
          <span dir="ltr">{range}</span>
          {visit.type && <span>{` · ${visit.type.value}`}</span>}
        </span>
      )}
      {density === 3 && <span className="calendar-block__line">{t(`appointments.status.${visit.status}`)}</span>}
      {marks.length > 0 && (
        <span className="calendar-block__marks" aria-hidden="true">
          {visit.isUrgent && '!'}
          {visit.isOnline && '@'}
          {visit.alertNote && '⚠'}
        </span>
      )}
      {onResizeStart && <span className="calendar-block__resize" aria-hidden="true" onPointerDown={onResizeStart} />}
    </button>
  );
});
