import type { ReactNode } from 'react';

export interface GallerySectionProps {
  readonly title: string;
  readonly children: ReactNode;
}

/** One group of fields on the gallery page, captioned for developers. */
export function GallerySection({ title, children }: GallerySectionProps) {
  return (
    <section className="gallery__section">
      <h2 lang="en" dir="auto">
        {title}
      </h2>
      <div className="gallery__items">{children}</div>
    </section>
  );
}

export interface GalleryItemProps {
  readonly caption: string;
  /** What the field holds now, as a screen would receive it. */
  readonly value: string;
  readonly children: ReactNode;
}

export function GalleryItem({ caption, value, children }: GalleryItemProps) {
  return (
    <div className="gallery__item">
      <p className="gallery__caption" lang="en" dir="ltr">
        {caption}
      </p>
      {children}
      <output className="gallery__value" dir="ltr">
        {value === '' ? '(empty)' : value}
      </output>
    </div>
  );
}
