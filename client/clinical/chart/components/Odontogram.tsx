import { memo, useEffect, useMemo, useRef, type KeyboardEvent, type MouseEvent, type PointerEvent } from 'react';
import { useLocale } from '../../../foundation/i18n/useLocale';
import type { Layout, Tooth } from '../chartTypes';
import { toothText } from '../toothText';
import { ToothGlyph } from './ToothGlyph';

export interface OdontogramProps {
  layout: Layout;
  selected: readonly number[];
  focused: number;
  /** True while the focus should follow `focused` (after a key on the chart). */
  followFocus: boolean;
  painting: boolean;
  onKeyDown: (event: KeyboardEvent<HTMLDivElement>) => void;
  onToothClick: (code: number, event: MouseEvent) => void;
  onToothFocus: (code: number) => void;
  onPaintStart: (code: number) => void;
  onPaintEnter: (code: number) => void;
  onToothMenu: (code: number) => void;
  /** Rendered inside the cell of the tooth whose menu is open. */
  menu: { code: number; content: React.ReactNode } | null;
}

interface ToothButtonProps {
  tooth: Tooth;
  left: boolean;
  name: string;
  selected: boolean;
  focused: boolean;
  painting: boolean;
  register: (code: number, element: HTMLButtonElement | null) => void;
  props: Pick<OdontogramProps, 'onToothClick' | 'onToothFocus' | 'onPaintStart' | 'onPaintEnter' | 'onToothMenu'>;
  menu: React.ReactNode;
}

const ToothButton = memo(function ToothButton({ tooth, left, name, selected, focused, painting, register, props, menu }: ToothButtonProps) {
  const label = (
    <span className="chart-tooth__label" aria-hidden="true">
      {tooth.label}
      {tooth.grid !== null && <span className="chart-tooth__grid">{tooth.grid}</span>}
    </span>
  );
  return (
    <div className="chart-tooth-cell">
      <button
        ref={(element) => register(tooth.code, element)}
        type="button"
        className="chart-tooth"
        data-tooth={tooth.code}
        data-missing={tooth.missing || undefined}
        aria-pressed={selected}
        aria-label={name}
        tabIndex={focused ? 0 : -1}
        onClick={(event) => props.onToothClick(tooth.code, event)}
        onFocus={() => props.onToothFocus(tooth.code)}
        onPointerDown={(event: PointerEvent) => {
          if (!painting || event.button !== 0) return;
          // Painting follows the pointer across teeth: release the implicit capture touch and pens take.
          (event.target as Element).releasePointerCapture?.(event.pointerId);
          props.onPaintStart(tooth.code);
        }}
        onPointerEnter={(event: PointerEvent) => {
          if (painting && event.buttons === 1) props.onPaintEnter(tooth.code);
        }}
        onContextMenu={(event) => {
          event.preventDefault();
          props.onToothMenu(tooth.code);
        }}
      >
        {tooth.arch === 'UPPER' && label}
        <ToothGlyph tooth={tooth} left={left} />
        {tooth.arch === 'LOWER' && label}
      </button>
      {menu}
    </div>
  );
});

/**
 * The odontogram: two rows of toggle buttons in clinical order (patient's right on the viewer's left, in either
 * language), a dashed midline and a solid line between the arches. Only the focused tooth is a tab stop.
 */
export function Odontogram(props: OdontogramProps) {
  const { t, locale } = useLocale();
  const text = useMemo(() => toothText(t, locale), [t, locale]);
  const buttons = useRef(new Map<number, HTMLButtonElement>());
  const register = useRef((code: number, element: HTMLButtonElement | null) => {
    if (element) buttons.current.set(code, element);
    else buttons.current.delete(code);
  }).current;

  useEffect(() => {
    if (props.followFocus) buttons.current.get(props.focused)?.focus();
  }, [props.focused, props.followFocus]);

  // Stable handlers that call the latest props, so a tooth whose own state did not change is not drawn again.
  const latest = useRef(props);
  latest.current = props;
  const handlers = useRef<ToothButtonProps['props']>({
    onToothClick: (code, event) => latest.current.onToothClick(code, event),
    onToothFocus: (code) => latest.current.onToothFocus(code),
    onPaintStart: (code) => latest.current.onPaintStart(code),
    onPaintEnter: (code) => latest.current.onPaintEnter(code),
    onToothMenu: (code) => latest.current.onToothMenu(code),
  }).current;
  const names = useMemo(
    () => new Map([...props.layout.upper, ...props.layout.lower].map((tooth) => [tooth.code, text.button(tooth)])),
    // The names follow the layout and the language only.
    [props.layout, text],
  );

  const row = (teeth: Tooth[], label: string) => (
    <div className="chart-row" role="group" aria-label={label} style={{ gridTemplateColumns: `repeat(${teeth.length}, 1fr)` }}>
      {teeth.map((tooth, index) => (
        <ToothButton
          key={tooth.code}
          tooth={tooth}
          left={index >= teeth.length / 2}
          name={names.get(tooth.code) ?? ''}
          selected={props.selected.includes(tooth.code)}
          focused={props.focused === tooth.code}
          painting={props.painting}
          register={register}
          props={handlers}
          menu={props.menu?.code === tooth.code ? props.menu.content : null}
        />
      ))}
    </div>
  );

  return (
    <div
      className="chart-odontogram"
      dir="ltr"
      role="group"
      aria-label={t('chart.title')}
      data-painting={props.painting || undefined}
      onKeyDown={props.onKeyDown}
    >
      {row(props.layout.upper, t('chart.upperRow'))}
      <div className="chart-arch-line" aria-hidden="true" />
      {row(props.layout.lower, t('chart.lowerRow'))}
      <div className="chart-midline" aria-hidden="true" />
    </div>
  );
}
